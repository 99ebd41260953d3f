// The hexadecimal form of numbers and item data inside requests and answers
// of the score server: two lower-case digits a byte, high nibble first,
// 32-bit numbers as their four bytes in little-endian order, no separators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallyo {

void AppendHexU32(std::string* out, uint32_t value);
void AppendHexBytes(std::string* out, const uint8_t* bytes, size_t count);

// Reads hexadecimal fields from an answer, never past its end. Accepts
// "0"-"9" and "a"-"f" only; a failed read consumes nothing.
class HexReader {
 public:
  HexReader(const uint8_t* text, size_t length) : text_(text), left_(length) {}
  bool U32(uint32_t* value);
  bool Bytes(uint8_t* out, size_t count);
  // Bytes of data that the remaining digits could still hold.
  size_t BytesLeft() const { return left_ / 2; }

 private:
  const uint8_t* text_;
  size_t left_;
};

}  // namespace tallyo
