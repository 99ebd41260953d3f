// Version 1.5 decompression. There are no transmitted tables: a flag byte
// (itself coded) says which of three kinds of item follow: literal bytes,
// long matches and short matches. Each kind is coded through a fixed code
// that picks a place in an ordering; the orderings move the values used
// often toward the short codes, and running averages switch between the
// fixed codes.

#include <cstring>

#include "game/media/archive/rar_stream.h"

namespace {

// A fixed code: the first codes have firstBits bits; each limit passed
// (comparing the next 16 bits, low four cleared) adds one bit; base[bits]
// is the value of the first code of that many bits.
struct FixedCode {
  uint32_t firstBits;
  uint16_t limit[11];
  uint16_t base[13];
};

constexpr FixedCode kLength1 = {
    2,
    {0x8000, 0xa000, 0xc000, 0xd000, 0xe000, 0xea00, 0xee00, 0xf000, 0xf200, 0xf200, 0xffff},
    {0, 0, 0, 2, 3, 5, 7, 11, 16, 20, 24, 32, 32}};
constexpr FixedCode kLength2 = {3,
                                {0xa000, 0xc000, 0xd000, 0xe000, 0xea00, 0xee00, 0xf000, 0xf200, 0xf240, 0xffff},
                                {0, 0, 0, 0, 5, 7, 9, 13, 18, 22, 26, 34, 36}};
constexpr FixedCode kPlace0 = {4,
                               {0x8000, 0xc000, 0xe000, 0xf200, 0xf200, 0xf200, 0xf200, 0xf200, 0xffff},
                               {0, 0, 0, 0, 0, 8, 16, 24, 33, 33, 33, 33, 33}};
constexpr FixedCode kPlace1 = {5,
                               {0x2000, 0xc000, 0xe000, 0xf000, 0xf200, 0xf200, 0xf7e0, 0xffff},
                               {0, 0, 0, 0, 0, 0, 4, 44, 60, 76, 80, 80, 127}};
constexpr FixedCode kPlace2 = {
    5, {0x1000, 0x2400, 0x8000, 0xc000, 0xfa00, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0, 0, 0, 2, 7, 53, 117, 233, 0, 0}};
constexpr FixedCode kPlace3 = {
    6, {0x0800, 0x2400, 0xee00, 0xfe80, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0, 0, 0, 0, 2, 16, 218, 251, 0, 0}};
constexpr FixedCode kPlace4 = {
    8, {0xff00, 0xffff, 0xffff, 0xffff, 0xffff, 0xffff}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0}};

// Every table ends with 0xffff, above any masked input, so the scan stops
// inside the table with at most 12 bits.
uint32_t DecodeFixed(const FixedCode& c, RarBitInput& in) {
  uint32_t v = in.Peek16() & 0xFFF0;
  uint32_t bits = c.firstBits;
  uint32_t i = 0;
  while (c.limit[i] <= v) {
    ++i;
    ++bits;
  }
  in.Skip(bits);
  return ((v - (i ? c.limit[i - 1] : 0)) >> (16 - bits)) + c.base[bits];
}

// Short match length codes: prefix bits and their count, per length slot.
// One slot's count is 3 or 4, switched by a control code (shortCodeVariant).
struct ShortCode {
  uint8_t prefix[15];
  uint8_t bits[15];
  int switchable;
};
constexpr ShortCode kShortLow = {
    {0, 0xa0, 0xd0, 0xe0, 0xf0, 0xf8, 0xfc, 0xfe, 0xff, 0xc0, 0x80, 0x90, 0x98, 0x9c, 0xb0},
    {1, 3, 4, 4, 5, 6, 7, 8, 8, 4, 4, 5, 6, 6, 4},
    1};
constexpr ShortCode kShortHigh = {
    {0, 0x40, 0x60, 0xa0, 0xd0, 0xe0, 0xf0, 0xf8, 0xfc, 0xc0, 0x80, 0x90, 0x98, 0x9c, 0xb0},
    {2, 3, 3, 3, 4, 4, 5, 6, 6, 4, 4, 5, 6, 6, 4},
    3};

// Resets the low bytes (use counts) of an ordering to 7..0 in groups of 32
// and the first place of each count accordingly.
void Rebalance(uint16_t* set, uint8_t* firstOfCount) {
  for (int i = 0; i < 256; ++i) set[i] = uint16_t((set[i] & 0xFF00) | (7 - i / 32));
  std::memset(firstOfCount, 0, 256);
  for (int i = 0; i < 7; ++i) firstOfCount[i] = uint8_t((7 - i) * 32);
}

void ResetState(RarState15& st) {
  for (int i = 0; i < 256; ++i) {
    st.literalOrder[i] = st.longDistOrder[i] = uint16_t(i << 8);
    st.shortDistOrder[i] = uint16_t(i);
    st.flagOrder[i] = uint16_t(((256 - i) & 0xFF) << 8);
  }
  std::memset(st.literalFirstOfCount, 0, sizeof st.literalFirstOfCount);
  std::memset(st.longDistFirstOfCount, 0, sizeof st.longDistFirstOfCount);
  std::memset(st.flagFirstOfCount, 0, sizeof st.flagFirstOfCount);
  Rebalance(st.longDistOrder, st.longDistFirstOfCount);
  st.longDistPlaceAvg = st.shortLengthAvg = st.longLengthAvg = st.nearMatchAvg = 0;
  st.literalRun = st.shortCodeVariant = 0;
  st.literalPlaceAvg = 0x3500;
  st.farDistance = 0x2001;
  st.literalWeight = st.matchWeight = 0x80;
}

// Takes the value at place in an ordering, counts one more use of it and
// swaps it with the first value of its old count; when a count would
// overflow its limit the ordering is rebalanced first. Returns the value
// after the count.
uint32_t TakeFromOrdering(uint16_t* set, uint8_t* firstOfCount, uint32_t place, uint32_t overflowAbove) {
  uint32_t value = 0, newPlace = 0;
  for (int pass = 0; pass < 2; ++pass) {  // after a rebalance the count is small
    value = set[place];
    newPlace = firstOfCount[value & 0xFF]++;
    ++value;
    uint32_t count = value & 0xFF;
    if (count != 0 && count <= overflowAbove) break;
    Rebalance(set, firstOfCount);
  }
  set[place] = set[newPlace];
  set[newPlace] = uint16_t(value);
  return value;
}

void Remember(RarStream& s, uint32_t distance, uint32_t length) {
  s.oldDist[s.oldDistPtr & 3] = distance;
  s.oldDistPtr = (s.oldDistPtr + 1) & 3;
  s.lastDist = distance;
  s.lastLength = length;
}

bool ReadFlags(RarStream& s) {
  RarState15& st = s.v15;
  uint32_t place = DecodeFixed(kPlace2, s.in);
  if (place > 255) return false;
  uint32_t value = TakeFromOrdering(st.flagOrder, st.flagFirstOfCount, place, 0xFF);
  st.flagBits = (value >> 8) & 0xFF;
  return true;
}

bool Literal(RarStream& s) {
  RarState15& st = s.v15;
  RarBitInput& in = s.in;
  uint32_t peek = in.Peek16();
  const FixedCode& code = st.literalPlaceAvg > 0x75ff   ? kPlace4
                          : st.literalPlaceAvg > 0x5dff ? kPlace3
                          : st.literalPlaceAvg > 0x35ff ? kPlace2
                          : st.literalPlaceAvg > 0x0dff ? kPlace1
                                                        : kPlace0;
  uint32_t place = DecodeFixed(code, in) & 0xFF;
  if (st.literalRunMode) {
    // In literal-run mode place 0 escapes to a run end or a short match.
    if (place == 0 && peek > 0xfff) place = 0x100;
    if (place == 0) {
      uint32_t b = in.Peek16();
      in.Skip(1);
      if (b & 0x8000) {
        st.literalRun = 0;
        st.literalRunMode = false;
        return true;
      }
      uint32_t length = (b & 0x4000) ? 4 : 3;
      in.Skip(1);
      uint32_t distance = DecodeFixed(kPlace2, in) << 5;
      distance |= in.Bits(5);
      return RarCopyMatch(s, distance, length);
    }
    --place;
  } else if (st.literalRun++ >= 16 && st.flagsLeft == 0) {
    st.literalRunMode = true;
  }
  st.literalPlaceAvg += place;
  st.literalPlaceAvg -= st.literalPlaceAvg >> 8;
  st.literalWeight += 16;
  if (st.literalWeight > 0xff) {
    st.literalWeight = 0x90;
    st.matchWeight >>= 1;
  }
  RarPutByte(s, uint8_t(st.literalOrder[place] >> 8));
  TakeFromOrdering(st.literalOrder, st.literalFirstOfCount, place, 0xA1);
  return true;
}

bool LongMatch(RarStream& s) {
  RarState15& st = s.v15;
  RarBitInput& in = s.in;
  st.literalRun = 0;
  st.matchWeight += 16;
  if (st.matchWeight > 0xff) {
    st.matchWeight = 0x90;
    st.literalWeight >>= 1;
  }
  uint32_t oldAvr2 = st.longLengthAvg;
  uint32_t length;
  if (st.longLengthAvg >= 122) {
    length = DecodeFixed(kLength2, in);
  } else if (st.longLengthAvg >= 64) {
    length = DecodeFixed(kLength1, in);
  } else {
    uint32_t b = in.Peek16();
    if (b < 0x100) {
      length = b;
      in.Skip(16);
    } else {
      length = 0;
      while (!((b << length) & 0x8000)) ++length;  // b >= 0x100: at most 7
      in.Skip(length + 1);
    }
  }
  st.longLengthAvg += length;
  st.longLengthAvg -= st.longLengthAvg >> 5;

  const FixedCode& code = st.longDistPlaceAvg > 0x28ff ? kPlace2 : st.longDistPlaceAvg > 0x6ff ? kPlace1 : kPlace0;
  uint32_t place = DecodeFixed(code, in);
  st.longDistPlaceAvg += place;
  st.longDistPlaceAvg -= st.longDistPlaceAvg >> 8;
  uint32_t value = TakeFromOrdering(st.longDistOrder, st.longDistFirstOfCount, place & 0xFF, 0xFF);
  uint32_t distance = ((value & 0xFF00) | (in.Peek16() >> 8)) >> 1;
  in.Skip(7);

  uint32_t oldAvr3 = st.nearMatchAvg;
  if (length != 1 && length != 4) {
    if (length == 0 && distance <= st.farDistance) {
      st.nearMatchAvg++;
      st.nearMatchAvg -= st.nearMatchAvg >> 8;
    } else if (st.nearMatchAvg > 0) {
      st.nearMatchAvg--;
    }
  }
  length += 3;
  if (distance >= st.farDistance) length++;
  if (distance <= 256) length += 8;
  st.farDistance = (oldAvr3 > 0xb0 || (st.literalPlaceAvg >= 0x2a00 && oldAvr2 < 0x40)) ? 0x7f00 : 0x2001;
  Remember(s, distance, length);
  return RarCopyMatch(s, distance, length);
}

bool ShortMatch(RarStream& s) {
  RarState15& st = s.v15;
  RarBitInput& in = s.in;
  st.literalRun = 0;
  uint32_t b = in.Peek16();
  if (st.repeatCount == 2) {
    in.Skip(1);
    if (b >= 0x8000) return RarCopyMatch(s, s.lastDist, s.lastLength);
    b <<= 1;
    st.repeatCount = 0;
  }
  b = (b >> 8) & 0xFF;

  const ShortCode& code = st.shortLengthAvg < 37 ? kShortLow : kShortHigh;
  int slot = -1;
  uint32_t bits = 0;
  for (int i = 0; i < 15; ++i) {
    bits = i == code.switchable ? 3 + st.shortCodeVariant : code.bits[i];
    if (((b ^ code.prefix[i]) & (0xFF00u >> bits) & 0xFF) == 0) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return false;
  in.Skip(bits);

  if (slot == 9) {  // the previous match again
    st.repeatCount++;
    return RarCopyMatch(s, s.lastDist, s.lastLength);
  }
  if (slot == 14) {  // a far match with its own length
    st.repeatCount = 0;
    uint32_t length = DecodeFixed(kLength2, in) + 5;
    uint32_t distance = (in.Peek16() >> 1) | 0x8000;
    in.Skip(15);
    s.lastLength = length;
    s.lastDist = distance;
    return RarCopyMatch(s, distance, length);
  }
  st.repeatCount = 0;
  if (slot > 9) {  // one of the last distances, with a new length
    uint32_t distance = s.oldDist[(s.oldDistPtr - uint32_t(slot - 9)) & 3];
    uint32_t length = DecodeFixed(kLength1, in) + 2;
    if (length == 0x101 && slot == 10) {  // switches the short code
      st.shortCodeVariant ^= 1;
      return true;
    }
    if (distance > 256) length++;
    if (distance >= st.farDistance) length++;
    Remember(s, distance, length);
    return RarCopyMatch(s, distance, length);
  }
  st.shortLengthAvg += slot;
  st.shortLengthAvg -= st.shortLengthAvg >> 4;
  uint32_t place = DecodeFixed(kPlace2, in) & 0xFF;
  uint32_t distance = st.shortDistOrder[place];
  if (place > 0) {  // move the distance one place toward the front
    st.shortDistOrder[place] = st.shortDistOrder[place - 1];
    st.shortDistOrder[place - 1] = uint16_t(distance);
  }
  uint32_t length = slot + 2;
  Remember(s, distance + 1, length);
  return RarCopyMatch(s, distance + 1, length);
}

// Reads the next flag bit, fetching a new flag byte after eight.
bool NextFlag(RarStream& s, bool* bit) {
  RarState15& st = s.v15;
  if (--st.flagsLeft < 0) {
    if (!ReadFlags(s)) return false;
    st.flagsLeft = 7;
  }
  *bit = st.flagBits & 0x80;
  st.flagBits = (st.flagBits << 1) & 0xFF;
  return true;
}

bool Step(RarStream& s) {
  RarState15& st = s.v15;
  if (st.literalRunMode) return Literal(s);
  // Flag 1: the more likely of literal and long match; flags 01: the
  // other one; flags 00: a short match.
  bool literalFirst = st.matchWeight <= st.literalWeight;
  bool bit;
  if (!NextFlag(s, &bit)) return false;
  if (bit) return literalFirst ? Literal(s) : LongMatch(s);
  if (!NextFlag(s, &bit)) return false;
  if (bit) return literalFirst ? LongMatch(s) : Literal(s);
  return ShortMatch(s);
}

}  // namespace

bool RarUnpack15(RarStream& s, bool solid) {
  RarState15& st = s.v15;
  if (!solid) ResetState(st);
  st.flagsLeft = 0;
  st.flagBits = 0;
  st.literalRunMode = false;
  st.repeatCount = 0;
  if (s.total == s.memberEnd) return true;
  if (!ReadFlags(s)) return false;
  st.flagsLeft = 8;
  // Every step produces output or consumes input, and the input is
  // bounded by Failed(), so the loop ends.
  while (s.total < s.memberEnd) {
    if (s.in.Failed()) return false;
    RarFlushIfFull(s);
    if (!Step(s)) return false;
  }
  if (s.in.Failed()) return false;
  RarFlush(s);
  return true;
}
