// ByteReader: little-endian reading from a memory buffer that never goes
// past its end. Every model and texture reader goes through it; once a read
// fails the reader stays failed, so a parser checks ok() at its milestones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool ok() const { return ok_; }
  size_t pos() const { return pos_; }
  size_t left() const { return ok_ ? size_ - pos_ : 0; }
  void fail() { ok_ = false; }

  bool has(size_t n) {
    if (!ok_ || n > size_ - pos_) ok_ = false;
    return ok_;
  }
  bool skip(size_t n) {
    if (!has(n)) return false;
    pos_ += n;
    return true;
  }
  const uint8_t* bytes(size_t n) {
    if (!has(n)) return nullptr;
    const uint8_t* p = data_ + pos_;
    pos_ += n;
    return p;
  }
  uint8_t u8() { return has(1) ? data_[pos_++] : 0; }
  uint16_t u16() {
    if (!has(2)) return 0;
    uint16_t v = static_cast<uint16_t>(data_[pos_] | data_[pos_ + 1] << 8);
    pos_ += 2;
    return v;
  }
  int16_t i16() { return static_cast<int16_t>(u16()); }
  uint32_t u32() {
    if (!has(4)) return 0;
    uint32_t v = static_cast<uint32_t>(data_[pos_]) | static_cast<uint32_t>(data_[pos_ + 1]) << 8 |
                 static_cast<uint32_t>(data_[pos_ + 2]) << 16 | static_cast<uint32_t>(data_[pos_ + 3]) << 24;
    pos_ += 4;
    return v;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  float f32() {
    uint32_t v = u32();
    float f;
    std::memcpy(&f, &v, 4);
    return f;
  }
  // A zero-terminated string; null when the terminator is missing.
  const char* str() {
    if (!ok_) return nullptr;
    const void* z = std::memchr(data_ + pos_, 0, size_ - pos_);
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
