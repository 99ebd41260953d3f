// Little-endian byte writing for the course files the generator makes (the
// tools read them back with common/bytes/byte_reader.h).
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

}  // namespace course
