// The LZHUF packer. Its match search (a binary tree per first byte, the
// longest match, and among equally long ones the nearest) decides the bytes
// produced, so it is kept exactly as the asset tools have always packed.

#include <cstring>
#include <memory>

#include "game/media/lzhuf/lzhuf.h"
#include "game/media/lzhuf/lzhuf_tree.h"

namespace {

using namespace lzhuf;

constexpr int kNil = kRing;  // "no node"

class BitWriter {
 public:
  explicit BitWriter(std::vector<uint8_t>* out) : out_(out) {}
  // Writes the top `n` bits of the 16-bit left-justified `code`.
  void Put(int n, unsigned code) {
    for (int i = 0; i < n; ++i) PutBit((code >> (15 - i)) & 1);
  }
  void PutBit(unsigned b) {
    acc_ = static_cast<uint8_t>(acc_ << 1 | b);
    if (++bits_ == 8) {
      out_->push_back(acc_);
      acc_ = 0;
      bits_ = 0;
    }
  }
  // Pads the last byte with zero bits.
  void Finish() {
    if (bits_) out_->push_back(static_cast<uint8_t>(acc_ << (8 - bits_)));
    bits_ = 0;
  }

 private:
  std::vector<uint8_t>* out_;
  uint8_t acc_ = 0;
  int bits_ = 0;
};

struct Encoder {
  uint8_t text[kRing + kMaxMatch - 1];
  int left[kRing + 1], right[kRing + 257], dad[kRing + 1];
  int matchPos = 0, matchLen = 0;
  Tree tree;

  void InitTree() {
    for (int i = kRing + 1; i <= kRing + 256; ++i) right[i] = kNil;
    for (int i = 0; i < kRing; ++i) dad[i] = kNil;
  }

  void InsertNode(int r) {
    int cmp = 1;
    const uint8_t* key = &text[r];
    int p = kRing + 1 + key[0];
    right[r] = left[r] = kNil;
    matchLen = 0;
    for (;;) {
      if (cmp >= 0) {
        if (right[p] != kNil) {
          p = right[p];
        } else {
          right[p] = r;
          dad[r] = p;
          return;
        }
      } else {
        if (left[p] != kNil) {
          p = left[p];
        } else {
          left[p] = r;
          dad[r] = p;
          return;
        }
      }
      int i;
      for (i = 1; i < kMaxMatch; ++i)
        if ((cmp = key[i] - text[p + i]) != 0) break;
      if (i > kThreshold) {
        int pos = ((r - p) & (kRing - 1)) - 1;
        if (i > matchLen) {
          matchPos = pos;
          if ((matchLen = i) >= kMaxMatch) break;
        }
        if (i == matchLen && static_cast<unsigned>(pos) < static_cast<unsigned>(matchPos)) matchPos = pos;
      }
    }
    // A full-length match: r replaces p in the tree.
    dad[r] = dad[p];
    left[r] = left[p];
    right[r] = right[p];
    dad[left[p]] = r;
    dad[right[p]] = r;
    if (right[dad[p]] == p)
      right[dad[p]] = r;
    else
      left[dad[p]] = r;
    dad[p] = kNil;
  }

  void DeleteNode(int p) {
    if (dad[p] == kNil) return;
    int q;
    if (right[p] == kNil) {
      q = left[p];
    } else if (left[p] == kNil) {
      q = right[p];
    } else {
      q = left[p];
      if (right[q] != kNil) {
        do q = right[q];
        while (right[q] != kNil);
        right[dad[q]] = left[q];
        dad[left[q]] = dad[q];
        left[q] = left[p];
        dad[left[p]] = q;
      }
      right[q] = right[p];
      dad[right[p]] = q;
    }
    dad[q] = dad[p];
    if (right[dad[p]] == p)
      right[dad[p]] = q;
    else
      left[dad[p]] = q;
    dad[p] = kNil;
  }

  // Emits the path from the root to symbol c's leaf, then counts c.
  void EncodeSymbol(BitWriter& w, int c) {
    bool path[kNodes];
    int n = 0;
    for (int k = tree.parent[c + kNodes]; k != kRoot; k = tree.parent[k]) path[n++] = k & 1;
    // The walk collects bits leaf first; the stream wants them root first.
    for (int i = n - 1; i >= 0; --i) w.PutBit(path[i]);
    tree.Update(c);
  }

  static void EncodePosition(BitWriter& w, unsigned pos) {
    const PositionTables& pt = Positions();
    unsigned upper = pos >> 6;
    w.Put(pt.length[upper], static_cast<unsigned>(pt.code[upper]) << 8);
    w.Put(6, (pos & 0x3f) << 10);
  }
};

}  // namespace

std::vector<uint8_t> LzhufPack(const uint8_t* data, size_t size) {
  std::vector<uint8_t> out;
  uint32_t length = static_cast<uint32_t>(size);
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(length >> (8 * k)));
  if (size == 0) return out;
  auto e = std::make_unique<Encoder>();
  BitWriter w(&out);
  e->tree.Start();
  e->InitTree();
  size_t next = 0;  // next input byte
  int s = 0, r = kRingStart;
  std::memset(e->text, ' ', kRingStart);
  int len = 0;
  for (; len < kMaxMatch && next < size; ++len) e->text[r + len] = data[next++];
  for (int i = 1; i <= kMaxMatch; ++i) e->InsertNode(r - i);
  e->InsertNode(r);
  do {
    if (e->matchLen > len) e->matchLen = len;
    if (e->matchLen <= kThreshold) {
      e->matchLen = 1;
      e->EncodeSymbol(w, e->text[r]);
    } else {
      e->EncodeSymbol(w, 255 - kThreshold + e->matchLen);
      Encoder::EncodePosition(w, static_cast<unsigned>(e->matchPos));
    }
    int last = e->matchLen;
    int i = 0;
    for (; i < last && next < size; ++i) {
      uint8_t c = data[next++];
      e->DeleteNode(s);
      e->text[s] = c;
      if (s < kMaxMatch - 1) e->text[s + kRing] = c;
      s = (s + 1) & (kRing - 1);
      r = (r + 1) & (kRing - 1);
      e->InsertNode(r);
    }
    while (i++ < last) {
      e->DeleteNode(s);
      s = (s + 1) & (kRing - 1);
      r = (r + 1) & (kRing - 1);
      if (--len) e->InsertNode(r);
    }
  } while (len > 0);
  w.Finish();
  return out;
}
