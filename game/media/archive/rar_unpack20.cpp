// Version 2.0 decompression: LZ77 over the window with Huffman-coded
// literals, lengths and distances, or, in multimedia blocks, predicted
// audio samples; a block switch re-reads the code lengths as changes to
// the previous ones.

#include <cstdlib>
#include <cstring>

#include "game/media/archive/rar_stream.h"

namespace {

// Match lengths: base and extra bits per length slot.
constexpr uint8_t kLengthBase[28] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  10,  12,  14,  16,  20,
                                     24, 28, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224};
constexpr uint8_t kLengthBits[28] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2,
                                     2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5};
// Distances: base and extra bits per distance slot.
constexpr uint32_t kDistBase[48] = {0,      1,      2,      3,      4,      6,      8,      12,     16,     24,
                                    32,     48,     64,     96,     128,    192,    256,    384,    512,    768,
                                    1024,   1536,   2048,   3072,   4096,   6144,   8192,   12288,  16384,  24576,
                                    32768,  49152,  65536,  98304,  131072, 196608, 262144, 327680, 393216, 458752,
                                    524288, 589824, 655360, 720896, 786432, 851968, 917504, 983040};
constexpr uint8_t kDistBits[48] = {0,  0,  0,  0,  1,  1,  2,  2,  3,  3,  4,  4,  5,  5,  6,  6,
                                   7,  7,  8,  8,  9,  9,  10, 10, 11, 11, 12, 12, 13, 13, 14, 14,
                                   15, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16};
// The eight short distances of symbols 261-268, for two-byte matches.
constexpr uint8_t kShortDistBase[8] = {0, 4, 8, 16, 32, 64, 128, 192};
constexpr uint8_t kShortDistBits[8] = {2, 2, 3, 4, 5, 6, 6, 6};

// Main table symbols past the literals.
constexpr int kRepeatLast = 256;    // the previous match again
constexpr int kFirstOldDist = 257;  // 257-260: one of the last four distances
constexpr int kFirstShortDist = 261;
constexpr int kNewTables = 269;
constexpr int kFirstLength = 270;
constexpr int kAudioNewTables = 256;

// Level codes: 0-15 add to the previous length, 16 repeats the last length
// 3-6 times, 17 and 18 give 3-10 and 11-138 zero lengths.
constexpr int kLevelRepeat = 16, kLevelZeros = 17;  // 18: many zeros

bool ReadTables(RarStream& s) {
  RarState20& st = s.v20;
  RarBitInput& in = s.in;
  uint32_t head = in.Peek16();
  bool audio = head & 0x8000;
  bool keepOld = head & 0x4000;
  in.Skip(2);
  uint32_t channels = st.channels;
  uint32_t count = RarState20::kMainSymbols + RarState20::kDistSymbols + RarState20::kRepSymbols;
  if (audio) {
    channels = ((head >> 12) & 3) + 1;
    in.Skip(2);
    count = RarState20::kAudioSymbols * channels;
  }

  uint8_t levelLengths[RarState20::kLevelSymbols];
  for (auto& l : levelLengths) l = uint8_t(in.Bits(4));
  if (!RarBuildHuffTable(st.level, levelLengths, RarState20::kLevelSymbols)) return false;

  uint8_t lengths[sizeof st.oldLengths];
  uint32_t i = 0;
  while (i < count) {
    if (in.Failed()) return false;
    int code = RarDecodeSymbol(st.level, in);
    if (code < 0) return false;
    if (code < kLevelRepeat) {
      lengths[i] = uint8_t((code + (keepOld ? st.oldLengths[i] : 0)) & 15);
      ++i;
    } else if (code == kLevelRepeat) {
      if (i == 0) return false;
      uint32_t n = in.Bits(2) + 3;
      for (; n > 0 && i < count; --n, ++i) lengths[i] = lengths[i - 1];
    } else {
      uint32_t n = code == kLevelZeros ? in.Bits(3) + 3 : in.Bits(7) + 11;
      for (; n > 0 && i < count; --n) lengths[i++] = 0;
    }
  }
  if (in.Failed()) return false;

  if (audio) {
    for (uint32_t c = 0; c < channels; ++c)
      if (!RarBuildHuffTable(st.audio[c], lengths + c * RarState20::kAudioSymbols, RarState20::kAudioSymbols))
        return false;
    st.channels = channels;
    if (st.curChannel >= channels) st.curChannel = 0;
  } else {
    const uint8_t* l = lengths;
    if (!RarBuildHuffTable(st.main, l, RarState20::kMainSymbols) ||
        !RarBuildHuffTable(st.dist, l + RarState20::kMainSymbols, RarState20::kDistSymbols) ||
        !RarBuildHuffTable(st.rep, l + RarState20::kMainSymbols + RarState20::kDistSymbols, RarState20::kRepSymbols))
      return false;
  }
  st.audioBlock = audio;
  if (!keepOld) std::memset(st.oldLengths, 0, sizeof st.oldLengths);
  std::memcpy(st.oldLengths, lengths, count);
  st.tablesRead = true;
  return true;
}

uint8_t DecodeAudio(RarState20& st, int delta) {
  RarAudioChannel& v = st.channel[st.curChannel];
  v.samples++;
  v.pastDelta[3] = v.pastDelta[2];
  v.pastDelta[2] = v.pastDelta[1];
  v.pastDelta[1] = v.lastDelta - v.pastDelta[0];
  v.pastDelta[0] = v.lastDelta;
  // The prediction weighs this channel's recent deltas and the delta just
  // seen on the previous channel.
  const int inputs[5] = {v.pastDelta[0], v.pastDelta[1], v.pastDelta[2], v.pastDelta[3], st.channelDelta};
  int predicted = 8 * v.lastSample;
  for (int j = 0; j < 5; ++j) predicted += v.weight[j] * inputs[j];
  predicted = (predicted >> 3) & 0xFF;
  int sample = (predicted - delta) & 0xFF;

  // Score each weight's candidate move by the error it would have left.
  int err = int(int8_t(uint8_t(delta))) * 8;
  v.errorSum[0] += std::abs(err);
  for (int j = 0; j < 5; ++j) {
    v.errorSum[1 + 2 * j] += std::abs(err - inputs[j]);
    v.errorSum[2 + 2 * j] += std::abs(err + inputs[j]);
  }

  st.channelDelta = v.lastDelta = int8_t(uint8_t(sample - v.lastSample));
  v.lastSample = sample;

  if ((v.samples & 0x1F) == 0) {
    uint32_t best = v.errorSum[0];
    int bestIndex = 0;
    v.errorSum[0] = 0;
    for (int j = 1; j < 11; ++j) {
      if (v.errorSum[j] < best) {
        best = v.errorSum[j];
        bestIndex = j;
      }
      v.errorSum[j] = 0;
    }
    if (bestIndex) {
      int& w = v.weight[(bestIndex - 1) / 2];
      if (bestIndex & 1) {
        if (w >= -16) --w;
      } else if (w < 16) {
        ++w;
      }
    }
  }
  return uint8_t(sample);
}

bool CopyAndRemember(RarStream& s, uint32_t length, uint32_t distance) {
  s.oldDist[s.oldDistPtr++ & 3] = distance;
  s.lastDist = distance;
  s.lastLength = length;
  return RarCopyMatch(s, distance, length);
}

// One main-table symbol past the literals, other than a table switch.
bool DecodeMatch(RarStream& s, int symbol) {
  RarState20& st = s.v20;
  RarBitInput& in = s.in;
  if (symbol >= kFirstLength) {
    int slot = symbol - kFirstLength;
    uint32_t length = kLengthBase[slot] + 3 + in.Bits(kLengthBits[slot]);
    int dslot = RarDecodeSymbol(st.dist, in);
    if (dslot < 0) return false;
    uint32_t distance = kDistBase[dslot] + 1 + in.Bits(kDistBits[dslot]);
    if (distance >= 0x2000) length += distance >= 0x40000 ? 2 : 1;
    return CopyAndRemember(s, length, distance);
  }
  if (symbol == kRepeatLast) return CopyAndRemember(s, s.lastLength, s.lastDist);
  if (symbol < kFirstShortDist) {
    uint32_t distance = s.oldDist[(s.oldDistPtr - 1 - uint32_t(symbol - kFirstOldDist)) & 3];
    int slot = RarDecodeSymbol(st.rep, in);
    if (slot < 0) return false;
    uint32_t length = kLengthBase[slot] + 2 + in.Bits(kLengthBits[slot]);
    if (distance >= 0x101) length += distance >= 0x40000 ? 3 : distance >= 0x2000 ? 2 : 1;
    return CopyAndRemember(s, length, distance);
  }
  int slot = symbol - kFirstShortDist;
  uint32_t distance = kShortDistBase[slot] + 1 + in.Bits(kShortDistBits[slot]);
  return CopyAndRemember(s, 2, distance);
}

void ResetState(RarState20& st) {
  std::memset(st.channel, 0, sizeof st.channel);
  std::memset(st.oldLengths, 0, sizeof st.oldLengths);
  st.channels = 1;
  st.curChannel = 0;
  st.channelDelta = 0;
  st.audioBlock = false;
  st.tablesRead = false;
}

// A member may end with a table switch meant for the next solid member.
void ReadTrailingTables(RarStream& s) {
  RarState20& st = s.v20;
  if (s.in.BytesLeft() < 5) return;
  int symbol = RarDecodeSymbol(st.audioBlock ? st.audio[st.curChannel] : st.main, s.in);
  if (symbol == (st.audioBlock ? kAudioNewTables : kNewTables) && !ReadTables(s)) st.tablesRead = false;
}

}  // namespace

bool RarUnpack20(RarStream& s, bool solid) {
  RarState20& st = s.v20;
  if (!solid) ResetState(st);
  if (s.total == s.memberEnd) return true;
  if (!st.tablesRead && !ReadTables(s)) return false;

  // Every pass produces output or consumes input, and the input is
  // bounded by Failed(), so the loop ends.
  while (s.total < s.memberEnd) {
    if (s.in.Failed()) return false;
    RarFlushIfFull(s);
    if (st.audioBlock) {
      int symbol = RarDecodeSymbol(st.audio[st.curChannel], s.in);
      if (symbol < 0) return false;
      if (symbol == kAudioNewTables) {
        if (!ReadTables(s)) return false;
        continue;
      }
      RarPutByte(s, DecodeAudio(st, symbol));
      if (++st.curChannel == st.channels) st.curChannel = 0;
      continue;
    }
    int symbol = RarDecodeSymbol(st.main, s.in);
    if (symbol < 0) return false;
    if (symbol < kRepeatLast) {
      RarPutByte(s, uint8_t(symbol));
    } else if (symbol == kNewTables) {
      if (!ReadTables(s)) return false;
    } else if (!DecodeMatch(s, symbol)) {
      return false;
    }
  }
  if (s.in.Failed()) return false;
  ReadTrailingTables(s);
  RarFlush(s);
  return true;
}
