/*
 * Manages the sliding window both decoders write into: bytes enter at pos, matches copy from
 * behind it, and RarFlush moves bytes made since the last flush into the member's buffer.
 */
#include "game/media/archive/rar_stream.h"

#include <cstring>

void RarBeginMember(RarStream& s, uint8_t* out, uint64_t size, bool solid) {
  if (!solid) {
    s.pos = 0;
    s.total = 0;
    s.flushed = 0;
    std::memset(s.oldDist, 0, sizeof s.oldDist);
    s.oldDistPtr = 0;
    s.lastDist = s.lastLength = 0;
  }
  // In a solid run total carries on, so out is indexed relative to memberStart.
  s.memberStart = s.total;
  s.memberEnd = s.total + size;
  s.flushed = s.total;
  s.out = out;
}

bool RarCopyMatch(RarStream& s, uint32_t distance, uint32_t length) {
  if (length == 0) return true;
  if (distance == 0 || distance > s.total || distance > kRarWindowSize) return false;
  if (length > s.memberEnd - s.total) return false;
  uint32_t src = (s.pos - distance) & kRarWindowMask;
  uint8_t* w = s.window;
  // memcpy only when source and destination cannot overlap and neither passes the window end.
  if (distance >= length && src + length <= kRarWindowSize && s.pos + length <= kRarWindowSize) {
    std::memcpy(w + s.pos, w + src, length);
    s.pos += length;
  } else {
    // Overlapping or wrapping: byte by byte, so a short distance repeats.
    for (uint32_t i = 0; i < length; ++i) {
      w[s.pos] = w[src];
      s.pos = (s.pos + 1) & kRarWindowMask;
      src = (src + 1) & kRarWindowMask;
    }
  }
  s.pos &= kRarWindowMask;
  s.total += length;
  return true;
}

void RarFlush(RarStream& s) {
  uint64_t n = s.total - s.flushed;
  if (s.out && n) {
    uint8_t* dst = s.out + (s.flushed - s.memberStart);
    uint32_t from = uint32_t(s.flushed) & kRarWindowMask;
    // Copies up to the window end, then the wrapped rest; e.g. from = size - 10, n = 30 gives 10
    // then 20.
    uint64_t first = kRarWindowSize - from < n ? kRarWindowSize - from : n;
    std::memcpy(dst, s.window + from, first);
    std::memcpy(dst + first, s.window, n - first);
  }
  s.flushed = s.total;
}
