// ByteWriter: little-endian writing into a growing buffer, the counterpart
// of ByteReader for the files the game and the course tools write field by
// field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class ByteWriter {
 public:
  std::vector<uint8_t> bytes;

  void U8(uint8_t v) { bytes.push_back(v); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void I16(int v) { U16(static_cast<uint16_t>(static_cast<int16_t>(v))); }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void F32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    U32(v);
  }
  void Raw(const void* data, size_t n) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), p, p + n);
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
  // Writes V over the four bytes at AT, written earlier.
  void PatchU32(size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * i));
  }
};
