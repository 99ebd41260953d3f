// Canonical prefix codes of the version 2.0 format: code lengths 1..15
// given per symbol, shorter codes first, equal lengths in symbol order.
#pragma once

#include <cstdint>

#include "game/media/archive/rar_bit_input.h"

struct RarHuffTable {
  static constexpr int kMaxSymbols = 298;
  static constexpr int kQuickBits = 10;

  // Per quick-bits prefix: symbol | length << 12, or 0 for longer codes.
  uint16_t quick[1 << kQuickBits];
  // limit[n]: the first left-justified 16-bit code after all codes of
  // length n or less; offset[n]: index in symbols of the first of length n.
  uint32_t limit[16];
  uint16_t offset[16];
  uint16_t symbols[kMaxSymbols];
};

// Builds the table from n lengths (0 = unused); false when the lengths
// describe more codes than fit (such a table cannot be decoded).
bool RarBuildHuffTable(RarHuffTable& t, const uint8_t* lengths, int n);

// The next symbol, or -1 for a bit pattern that is no code of the table.
inline int RarDecodeSymbol(const RarHuffTable& t, RarBitInput& in) {
  uint32_t bits = in.Peek16();
  uint16_t q = t.quick[bits >> (16 - RarHuffTable::kQuickBits)];
  if (q) {
    in.Skip(q >> 12);
    return q & 0xFFF;
  }
  for (int n = RarHuffTable::kQuickBits + 1; n < 16; ++n) {
    if (bits < t.limit[n]) {
      in.Skip(n);
      return t.symbols[t.offset[n] + ((bits - t.limit[n - 1]) >> (16 - n))];
    }
  }
  return -1;
}
