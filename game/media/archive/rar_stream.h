// The decoding state of one solid stream: the 1 MB window, where the
// current member's bytes go, the match history both formats share, and
// each format's own tables. A member flagged solid continues all of it.
#pragma once

#include <cstdint>

#include "game/media/archive/rar_bit_input.h"
#include "game/media/archive/rar_huffman.h"

constexpr uint32_t kRarWindowSize = 1u << 20;
constexpr uint32_t kRarWindowMask = kRarWindowSize - 1;

// Version 1.5: adaptive orderings of values, and running averages that pick
// among the fixed codes.
struct RarState15 {
  // Orderings: the value in the high byte, its use count in the low byte
  // (the short distance ordering holds plain values); *FirstOfCount gives
  // the first place holding each count.
  uint16_t literalOrder[256], shortDistOrder[256], longDistOrder[256], flagOrder[256];
  uint8_t literalFirstOfCount[256], longDistFirstOfCount[256], flagFirstOfCount[256];
  uint32_t literalPlaceAvg, longDistPlaceAvg, shortLengthAvg, longLengthAvg, nearMatchAvg;
  uint32_t literalRun;                  // literals in a row, for entering literal-run mode
  uint32_t shortCodeVariant;            // 0 or 1: which short length code is in use
  uint32_t farDistance;                 // distances from here on get one more length
  uint32_t literalWeight, matchWeight;  // which item a flag bit 1 means
  uint32_t flagBits, repeatCount;
  int flagsLeft;
  bool literalRunMode;
};

// Version 2.0 multimedia mode: per channel, a linear predictor whose five
// weights adapt every 32 bytes to whichever moved the error least.
struct RarAudioChannel {
  int weight[5];
  int pastDelta[4];  // the last delta and the differences before it
  int lastDelta;
  int lastSample;
  uint32_t errorSum[11];  // per candidate weight move, since the last adapt
  uint32_t samples;
};

struct RarState20 {
  static constexpr int kMainSymbols = 298, kDistSymbols = 48, kRepSymbols = 28;
  static constexpr int kAudioSymbols = 257, kLevelSymbols = 19, kMaxChannels = 4;

  RarHuffTable main, dist, rep, level, audio[kMaxChannels];
  uint8_t oldLengths[kAudioSymbols * kMaxChannels];
  RarAudioChannel channel[kMaxChannels];
  uint32_t channels, curChannel;
  int channelDelta;
  bool audioBlock;
  bool tablesRead;
};

struct RarStream {
  uint8_t* window;  // kRarWindowSize bytes
  uint32_t pos;     // next write index in window: always total modulo its size
  uint64_t total;   // bytes produced since the stream began
  // The member being decoded: it ends at memberEnd (in stream bytes); its
  // bytes are copied to out (when not null) from memberStart on.
  uint64_t memberStart, memberEnd, flushed;
  uint8_t* out;

  uint32_t oldDist[4];
  uint32_t oldDistPtr;
  uint32_t lastDist, lastLength;

  RarState15 v15;
  RarState20 v20;
  RarBitInput in;
};

// Prepares s for the next member of size bytes; a member that is not solid
// starts a new stream.
void RarBeginMember(RarStream& s, uint8_t* out, uint64_t size, bool solid);

inline void RarPutByte(RarStream& s, uint8_t b) {
  s.window[s.pos] = b;
  s.pos = (s.pos + 1) & kRarWindowMask;
  s.total++;
}

// Copies length bytes from distance back. Fails for a distance of 0, one
// reaching before the stream's first byte or out of the window, and for a
// length past the member's end.
bool RarCopyMatch(RarStream& s, uint32_t distance, uint32_t length);

// Moves finished bytes out of the window before it can wrap onto them.
// Every decoding step produces at most a few hundred bytes, so calling this
// once per step is enough.
void RarFlush(RarStream& s);
inline void RarFlushIfFull(RarStream& s) {
  if (s.total - s.flushed >= kRarWindowSize - 4096) RarFlush(s);
}

// Each decodes the current member; false on damaged data.
bool RarUnpack15(RarStream& s, bool solid);
bool RarUnpack20(RarStream& s, bool solid);
