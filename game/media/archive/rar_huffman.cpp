/*
 * Builds canonical decoding tables from per-symbol code lengths: per-length counts give each
 * length's limit and start offset, symbols are placed in order, and codes of up to kQuickBits bits
 * fill a direct lookup.
 */
#include "game/media/archive/rar_huffman.h"

#include <cstring>

bool RarBuildHuffTable(RarHuffTable& t, const uint8_t* lengths, int n) {
  if (n > RarHuffTable::kMaxSymbols) return false;
  uint32_t count[16] = {};
  for (int i = 0; i < n; ++i) count[lengths[i] & 15]++;
  count[0] = 0;

  uint32_t code = 0;  // first code of the current length
  t.limit[0] = 0;
  t.offset[0] = 0;
  uint32_t index = 0;
  uint32_t next[16];
  for (int len = 1; len < 16; ++len) {
    code <<= 1;
    // Example: three codes of length 1 give 0 + 3 > 2, so the lengths are rejected.
    if (code + count[len] > (1u << len)) return false;  // over-subscribed
    t.offset[len] = uint16_t(index);
    next[len] = index;
    index += count[len];
    code += count[len];
    t.limit[len] = code << (16 - len);
  }
  for (int i = 0; i < n; ++i) {
    int len = lengths[i] & 15;
    if (len) t.symbols[next[len]++] = uint16_t(i);
  }

  std::memset(t.quick, 0, sizeof t.quick);
  constexpr int q = RarHuffTable::kQuickBits;
  uint32_t first = 0;
  for (int len = 1; len <= q; ++len) {
    for (uint32_t k = 0; k < count[len]; ++k) {
      uint32_t c = first + k;
      uint16_t entry = uint16_t(t.symbols[t.offset[len] + k] | len << 12);
      uint32_t span = 1u << (q - len);
      // A code shorter than kQuickBits fills all 2^(10 - len) quick slots it prefixes.
      for (uint32_t j = 0; j < span; ++j) t.quick[(c << (q - len)) + j] = entry;
    }
    first = (first + count[len]) << 1;
  }
  return true;
}
