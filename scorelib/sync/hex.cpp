/*
 * Writes and reads the server's hexadecimal text: bytes as pairs of lower-case digits, and numbers
 * as their little-endian bytes.
 */
#include "scorelib/sync/hex.h"

namespace tallyo {

namespace {

const char kDigits[] = "0123456789abcdef";

int DigitValue(uint8_t c) {
  // Upper-case digits return -1 and so fail a read.
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

// Sized once and written in place: the score server encodes every answer
// with this, thousands of digits at a time.
void AppendHexBytes(std::string* out, const uint8_t* bytes, size_t count) {
  size_t at = out->size();
  out->resize(at + 2 * count);
  char* digits = out->data() + at;
  for (size_t i = 0; i < count; ++i) {
    digits[2 * i] = kDigits[bytes[i] >> 4];
    digits[2 * i + 1] = kDigits[bytes[i] & 15];
  }
}

void AppendHexU32(std::string* out, uint32_t value) {
  // Example: 0x12345678 becomes the bytes 78 56 34 12 and the text "78563412".
  uint8_t le[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value >> 16),
                   static_cast<uint8_t>(value >> 24)};
  AppendHexBytes(out, le, 4);
}

bool HexReader::Bytes(uint8_t* out, size_t count) {
  // Each byte needs two digits, so too few digits left fails the read before anything is decoded.
  if (count > left_ / 2) return false;
  for (size_t i = 0; i < count; ++i) {
    int hi = DigitValue(text_[2 * i]);
    int lo = DigitValue(text_[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    out[i] = static_cast<uint8_t>(hi << 4 | lo);
  }
  // The position advances only after every pair has decoded. On a bad digit, `out` may be partly
  // filled, but nothing is consumed.
  text_ += 2 * count;
  left_ -= 2 * count;
  return true;
}

bool HexReader::U32(uint32_t* value) {
  uint8_t le[4];
  if (!Bytes(le, 4)) return false;
  *value = le[0] | le[1] << 8 | le[2] << 16 | static_cast<uint32_t>(le[3]) << 24;
  return true;
}

}  // namespace tallyo
