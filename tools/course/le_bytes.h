// Little-endian byte writing and bounds-checked reading for the course
// files the generator makes and the course tools read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace course {

struct ByteWriter {
  std::vector<uint8_t> bytes;

  void U8(uint32_t v) { bytes.push_back(uint8_t(v)); }
  void U16(uint32_t v) {
    U8(v);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void I16(int v) { U16(uint16_t(int16_t(v))); }
  void I32(int32_t v) { U32(uint32_t(v)); }
  void F32(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    U32(u);
  }
  void Raw(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
  void Append(const std::vector<uint8_t>& more) { Raw(more.data(), more.size()); }
  // A zero-terminated ASCII string.
  void Str(const std::string& s) {
    Raw(s.data(), s.size());
    U8(0);
  }
  // A zero-terminated UTF-16 text from Latin-1.
  void Wide(const std::string& latin1) {
    for (unsigned char c : latin1) U16(c);
    U16(0);
  }
  void Zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
  void PatchU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = uint8_t(v >> (8 * i));
  }
};

// Reads never pass the end: a short read sets `ok` false and yields 0.
struct ByteReader {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t pos = 0;
  bool ok = true;

  ByteReader(const uint8_t* d, size_t n) : data(d), size(n) {}
  bool Has(size_t n) const { return ok && n <= size - pos; }
  // Moves to an absolute offset; past the end, every later read fails.
  void Seek(size_t to) {
    if (to > size)
      ok = false;
    else
      pos = to;
  }
  const uint8_t* Take(size_t n) {
    if (!Has(n)) {
      ok = false;
      return nullptr;
    }
    const uint8_t* p = data + pos;
    pos += n;
    return p;
  }
  uint32_t U8() {
    const uint8_t* p = Take(1);
    return p ? p[0] : 0;
  }
  uint32_t U16() {
    const uint8_t* p = Take(2);
    return p ? uint32_t(p[0] | p[1] << 8) : 0;
  }
  uint32_t U32() {
    const uint8_t* p = Take(4);
    return p ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24 : 0;
  }
  int I16() { return int16_t(uint16_t(U16())); }
  int32_t I32() { return int32_t(U32()); }
  float F32() {
    uint32_t u = U32();
    float f;
    std::memcpy(&f, &u, 4);
    return f;
  }
  std::string Str() {
    std::string s;
    for (;;) {
      const uint8_t* p = Take(1);
      if (!p || *p == 0) return s;
      s.push_back(char(*p));
    }
  }
};

}  // namespace course
