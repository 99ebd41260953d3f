// The adaptive Huffman tree and position-code tables shared by the LZHUF
// packer and unpacker. Both sides must update the tree identically, so the
// packed bytes stay compatible with the data files already made.
#pragma once

#include <cstdint>

namespace lzhuf {

constexpr int kRing = 4096;                             // ring buffer size
constexpr int kMaxMatch = 60;                           // longest match
constexpr int kThreshold = 2;                           // matches longer than this are coded
constexpr int kSymbols = 256 - kThreshold + kMaxMatch;  // 314: literals and lengths
constexpr int kNodes = kSymbols * 2 - 1;                // 627
constexpr int kRoot = kNodes - 1;
constexpr unsigned kMaxFreq = 0x8000;
constexpr int kRingStart = kRing - kMaxMatch;  // 4036, the first write position

struct Tree {
  unsigned freq[kNodes + 1];
  // Parents; entries kNodes.. map each symbol to its leaf.
  int parent[kNodes + kSymbols];
  // The first of two sibling children; values >= kNodes are leaves.
  int son[kNodes];

  void Start();
  // Counts one more use of symbol c, keeping the frequencies ordered.
  void Update(int c);

 private:
  void Rebuild();
};

// Position codes for the upper 6 bits of a match position: code bits
// (left-justified in a byte) and lengths, and the decoding tables indexed by
// the next 8 bits of the stream.
struct PositionTables {
  uint8_t code[64];
  uint8_t length[64];
  uint8_t decodeUpper[256];
  uint8_t decodeLength[256];
};
const PositionTables& Positions();

}  // namespace lzhuf
