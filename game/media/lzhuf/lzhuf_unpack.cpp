// The LZHUF bit-stream decoder.

#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/media/lzhuf/lzhuf.h"
#include "game/media/lzhuf/lzhuf_tree.h"

namespace {

using namespace lzhuf;

// Most-significant-first bit reader that reports running out instead of
// inventing zero bits.
class BitReader {
 public:
  BitReader(const uint8_t* p, size_t n) : p_(p), end_(p + n) {}

  bool Bit(unsigned* out) {
    if (bits_ == 0 && !Refill()) return false;
    --bits_;
    *out = (buf_ >> bits_) & 1;
    return true;
  }

  // n is at most 8 here, so buf_ never needs more than 15 live bits; older bits shift off the top
  // and the mask keeps only the n wanted.
  bool Bits(int n, unsigned* out) {
    while (bits_ < n)
      if (!Refill()) return false;
    bits_ -= n;
    *out = (buf_ >> bits_) & ((1u << n) - 1);
    return true;
  }

  size_t Consumed(const uint8_t* start) const { return static_cast<size_t>(p_ - start); }

 private:
  bool Refill() {
    if (p_ == end_) return false;
    buf_ = (buf_ << 8) | *p_++;
    bits_ += 8;
    return true;
  }

  const uint8_t* p_;
  const uint8_t* end_;
  uint32_t buf_ = 0;
  int bits_ = 0;
};

struct Decoder {
  Tree tree;
  uint8_t ring[kRing];
};

// Decodes one symbol by walking from the root; false when input ran out.
bool DecodeSymbol(Tree& t, BitReader& in, int* symbol) {
  unsigned c = static_cast<unsigned>(t.son[kRoot]);
  while (c < static_cast<unsigned>(kNodes)) {
    unsigned bit;
    if (!in.Bit(&bit)) return false;
    // A node's children are son[c] and son[c]+1, so adding the bit picks the branch; values of
    // kNodes and above are leaves.
    c = static_cast<unsigned>(t.son[c + bit]);
  }
  c -= kNodes;
  // The tree is updated after each symbol just as the packer does after emitting it; otherwise
  // later symbols would decode differently.
  t.Update(static_cast<int>(c));
  *symbol = static_cast<int>(c);
  return true;
}

bool DecodePosition(BitReader& in, unsigned* position) {
  const PositionTables& pt = Positions();
  unsigned first;
  if (!in.Bits(8, &first)) return false;
  unsigned upper = pt.decodeUpper[first];
  unsigned rest;
  // The code used decodeLength bits of first, and the 6 low position bits are the rest of first
  // plus extra more bits; a 3-bit code leaves 5 bits in first, so extra is 1.
  int extra = pt.decodeLength[first] - 2;
  if (!in.Bits(extra, &rest)) return false;
  *position = upper << 6 | (((first << extra) | rest) & 0x3f);
  return true;
}

}  // namespace

uint8_t* LzhufDecode(const uint8_t* in, size_t inSize, uint32_t length, size_t* consumed) {
  if (consumed) *consumed = 0;
  if (length == 0) return nullptr;
  auto d = std::make_unique<Decoder>();
  d->tree.Start();
  // The spaces before the start position match the packer's initial ring, so early matches that
  // reach back into it yield spaces.
  std::memset(d->ring, ' ', kRingStart);
  // A damaged length word must not reserve gigabytes up front: start small
  // and grow as output is really produced.
  size_t capacity = length < (1u << 20) ? length : (1u << 20);
  auto* out = static_cast<uint8_t*>(std::malloc(capacity));
  if (!out) return nullptr;
  BitReader bits(in, inSize);
  unsigned r = kRingStart;
  size_t count = 0;
  while (count < length) {
    int c;
    unsigned pos = 0;
    if (!DecodeSymbol(d->tree, bits, &c) || (c >= 256 && !DecodePosition(bits, &pos))) {
      std::free(out);
      return nullptr;
    }
    // Length symbols start at 256: 256 means a 3-byte match and 313 the longest, 60.
    size_t n = c < 256 ? 1 : static_cast<size_t>(c - 255 + kThreshold);
    if (n > length - count) n = length - count;
    if (count + n > capacity) {
      // Doubling is capped at length, so a 3,000,000-byte output grows to 1 MiB, then 2 MiB, then
      // 3,000,000. One step always covers n, because n is at most 60 and capacity is at least 1
      // MiB whenever it is below length.
      size_t grown = capacity * 2 > length ? length : capacity * 2;
      auto* p = static_cast<uint8_t*>(std::realloc(out, grown));
      if (!p) {
        std::free(out);
        return nullptr;
      }
      out = p;
      capacity = grown;
    }
    if (c < 256) {
      out[count++] = static_cast<uint8_t>(c);
      d->ring[r] = static_cast<uint8_t>(c);
      r = (r + 1) & (kRing - 1);
    } else {
      // The packer stores the distance minus one, so the extra 1 finds the match start; copying
      // byte by byte lets a match overlap the bytes it is writing.
      unsigned from = (r - pos - 1) & (kRing - 1);
      for (size_t k = 0; k < n; ++k) {
        uint8_t b = d->ring[(from + k) & (kRing - 1)];
        out[count++] = b;
        d->ring[r] = b;
        r = (r + 1) & (kRing - 1);
      }
    }
  }
  // Counts whole bytes fetched, including a partly used last one.
  if (consumed) *consumed = bits.Consumed(in);
  return out;
}
