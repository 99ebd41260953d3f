#include "game/media/hash/name_hash.h"

#include <string>

uint32_t NameHash(const char* s) {
  if (!s) return 0;
  uint32_t h = 0;
  uint32_t result = 0;
  // Groups of four characters; characters count as signed 8-bit values, so
  // bytes above 127 spread their sign bits over the higher bytes.
  for (const char* p = s;; p += 4) {
    uint32_t a = 0, b = 0;
    bool ended = false;
    for (int k = 0; k < 4; ++k) {
      int32_t c = static_cast<int8_t>(p[k]);
      if (c == 0) {
        ended = true;
        break;
      }
      a |= static_cast<uint32_t>(c) << (24 - 8 * k);
      b |= static_cast<uint32_t>(c) << (8 * k);
    }
    h += a + b;
    for (int i = 0; i < 32; ++i) {
      if (a & (1u << i))
        h <<= 1;
      else
        h ^= a;
    }
    result += a ^ h;
    if (ended) break;
  }
  return result;
}

uint32_t NameHashUpper(const char* text) {
  if (!text) return 0;
  std::string up(text);
  for (char& c : up)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return NameHash(up.c_str());
}
