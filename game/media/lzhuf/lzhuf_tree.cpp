#include "game/media/lzhuf/lzhuf_tree.h"

#include <cstring>

namespace lzhuf {

void Tree::Start() {
  for (int i = 0; i < kSymbols; ++i) {
    freq[i] = 1;
    son[i] = i + kNodes;
    parent[i + kNodes] = i;
  }
  for (int i = 0, j = kSymbols; j <= kRoot; i += 2, ++j) {
    freq[j] = freq[i] + freq[i + 1];
    son[j] = i;
    parent[i] = parent[i + 1] = j;
  }
  freq[kNodes] = 0xffff;  // sentinel that stops the reorder scan
  parent[kRoot] = 0;
}

// Halves every leaf frequency and builds the tree again when the root's count
// reaches kMaxFreq.
void Tree::Rebuild() {
  int j = 0;
  for (int i = 0; i < kNodes; ++i) {
    if (son[i] >= kNodes) {
      freq[j] = (freq[i] + 1) / 2;
      son[j] = son[i];
      ++j;
    }
  }
  for (int i = 0, j2 = kSymbols; j2 < kNodes; i += 2, ++j2) {
    unsigned f = freq[j2] = freq[i] + freq[i + 1];
    int k = j2 - 1;
    while (f < freq[k]) --k;
    ++k;
    // Move (j2 - k) elements up by one to make room at k.
    std::memmove(&freq[k + 1], &freq[k], sizeof(freq[0]) * (j2 - k));
    freq[k] = f;
    std::memmove(&son[k + 1], &son[k], sizeof(son[0]) * (j2 - k));
    son[k] = i;
  }
  for (int i = 0; i < kNodes; ++i) {
    int k = son[i];
    if (k >= kNodes)
      parent[k] = i;
    else
      parent[k] = parent[k + 1] = i;
  }
}

void Tree::Update(int c) {
  if (freq[kRoot] == kMaxFreq) Rebuild();
  c = parent[c + kNodes];
  do {
    unsigned k = ++freq[c];
    int l = c + 1;
    if (k > freq[l]) {
      while (k > freq[++l]) {
      }
      --l;
      freq[c] = freq[l];
      freq[l] = k;

      int i = son[c];
      parent[i] = l;
      if (i < kNodes) parent[i + 1] = l;

      int j = son[l];
      son[l] = i;
      parent[j] = c;
      if (j < kNodes) parent[j + 1] = c;
      son[c] = j;

      c = l;
    }
    c = parent[c];
  } while (c != 0);
}

namespace {

// Code lengths of the 64 upper-position codes: 1 of 3 bits, 3 of 4, 8 of 5,
// 12 of 6, 24 of 7 and 16 of 8; the codes are assigned canonically.
PositionTables MakePositions() {
  PositionTables t{};
  int idx = 0;
  const int counts[] = {1, 3, 8, 12, 24, 16};
  for (int len = 3, n = 0; len <= 8; ++len, ++n)
    for (int m = 0; m < counts[n]; ++m) t.length[idx++] = static_cast<uint8_t>(len);
  unsigned next = 0;  // next code, left-justified in 8 bits
  for (int i = 0; i < 64; ++i) {
    t.code[i] = static_cast<uint8_t>(next);
    unsigned span = 1u << (8 - t.length[i]);
    for (unsigned b = next; b < next + span; ++b) {
      t.decodeUpper[b] = static_cast<uint8_t>(i);
      t.decodeLength[b] = t.length[i];
    }
    next += span;
  }
  return t;
}

}  // namespace

const PositionTables& Positions() {
  static const PositionTables tables = MakePositions();
  return tables;
}

}  // namespace lzhuf
