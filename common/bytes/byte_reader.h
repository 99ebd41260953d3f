// ByteReader: little-endian reading from a memory buffer that never goes
// past its end, shared by the game's readers, the score library and the
// course tools. A read that does not fit fails the reader and yields 0 (or
// null) without moving; once failed it stays failed, so a parser may read a
// whole record and check Ok() once at its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The little-endian value at p, for a caller that has checked the bounds.
inline uint16_t LoadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
inline uint32_t LoadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  size_t Pos() const { return pos_; }
  // Bytes still to read; none once the reader has failed.
  size_t Left() const { return ok_ ? size_ - pos_ : 0; }
  // Whether n more bytes could be read. Only asks: a short answer does not
  // fail the reader.
  bool Has(size_t n) const { return ok_ && n <= size_ - pos_; }

  // Moves to an absolute offset; past the end the reader fails.
  bool Seek(size_t to) {
    if (!ok_ || to > size_) {
      ok_ = false;
      return false;
    }
    pos_ = to;
    return true;
  }
  bool Skip(size_t n) {
    if (!Has(n)) {
      ok_ = false;
      return false;
    }
    pos_ += n;
    return true;
  }
  // The next n bytes, in place; null when fewer are left.
  const uint8_t* Bytes(size_t n) {
    const size_t at = pos_;
    return Skip(n) ? data_ + at : nullptr;
  }

  uint8_t U8() {
    const uint8_t* p = Bytes(1);
    return p ? p[0] : 0;
  }
  uint16_t U16() {
    const uint8_t* p = Bytes(2);
    return p ? LoadU16(p) : 0;
  }
  uint32_t U32() {
    const uint8_t* p = Bytes(4);
    return p ? LoadU32(p) : 0;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }
  float F32() {
    const uint32_t v = U32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }

  // A zero-terminated string, in place; null (and a failed reader) when the
  // terminator is missing.
  const char* Str() {
    const void* z = Has(1) ? std::memchr(data_ + pos_, 0, size_ - pos_) : nullptr;
    if (!z) {
      ok_ = false;
      return nullptr;
    }
    const char* s = reinterpret_cast<const char*>(data_ + pos_);
    pos_ = static_cast<size_t>(static_cast<const uint8_t*>(z) - data_) + 1;
    return s;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};
