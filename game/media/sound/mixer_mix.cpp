// Mixing blocks into the ring, and the worker that keeps one block ahead of
// the play position.

#include <cstring>

#include "game/media/sound/mixer_internal.h"
#include "platform/ce/clock.h"

uint64_t CurrentPosition(SoundMixer& m) {
  std::lock_guard<std::mutex> dev(*m.deviceLock);
  if (!m.device) {
    m.wraps = 0;
    m.lastPosition = 0;
    return 0;
  }
  ce::MMTIME t{};
  t.wType = ce::TIME_BYTES;
  ce::waveOutGetPosition(m.device, &t, sizeof t);
  uint64_t absolute = static_cast<uint64_t>(m.ringBytes) * m.wraps + t.u.cb;
  if (absolute < m.lastPosition) {
    ++m.wraps;
    absolute += m.ringBytes;
  }
  m.lastPosition = absolute;
  return absolute;
}

namespace {

// Fills channel c's scratch block with its sound for [from, from + block).
void FillScratch(SoundMixer& m, int c, uint64_t from) {
  uint8_t* out = m.scratch[c];
  SoundChannel& ch = m.channels[c];
  const uint32_t block = m.blockBytes;
  std::memset(out, m.silence, block);
  if (!(ch.flags & kChannelActive)) return;
  const uint32_t len = ch.chunks.dataBytes;
  const uint8_t* data = ch.chunks.data;
  if (ch.flags & kChannelLooping) {
    // Whole passes already played move the sound's start forward.
    while (ch.end <= from) {
      ch.start = ch.end;
      ch.end += len;
    }
    uint64_t at = from < ch.start ? ch.start : from;
    uint32_t filled = static_cast<uint32_t>(at - from);
    while (filled < block) {
      uint64_t offset = at - ch.start;
      uint32_t n = static_cast<uint32_t>(len - offset);
      if (n > block - filled) n = block - filled;
      std::memcpy(out + filled, data + offset, n);
      filled += n;
      at += n;
      if (at == ch.end) {
        ch.start = ch.end;
        ch.end += len;
      }
    }
    return;
  }
  if (ch.end < from) {
    ch = SoundChannel{};  // over
    return;
  }
  uint64_t a = ch.start > from ? ch.start : from;
  uint64_t b = ch.end < from + block ? ch.end : from + block;
  if (a < b) std::memcpy(out + (a - from), data + (a - ch.start), static_cast<size_t>(b - a));
}

}  // namespace

void MixBlock(SoundMixer& m, uint64_t from) {
  for (int c = 0; c < m.channelCount; ++c) FillScratch(m, c, from);
  const uint32_t w = static_cast<uint32_t>(from % m.ringBytes);
  const uint32_t n = static_cast<uint32_t>((from + m.blockBytes) % m.ringBytes);
  uint32_t r = w;
  if (m.bits == 8) {
    for (uint32_t i = 0; i < m.blockBytes; ++i) {
      int sum = 0;
      for (int c = 0; c < m.channelCount; ++c) sum += m.scratch[c][i] - 128;
      sum = sum < -128 ? -128 : sum > 127 ? 127 : sum;
      m.ring[r] = static_cast<uint8_t>(sum + 128);
      if (++r == m.ringBytes) r = 0;
    }
  } else {
    for (uint32_t i = 0; i + 1 < m.blockBytes; i += 2) {
      int sum = 0;
      for (int c = 0; c < m.channelCount; ++c) sum += static_cast<int16_t>(m.scratch[c][i] | m.scratch[c][i + 1] << 8);
      sum = sum < -32768 ? -32768 : sum > 32767 ? 32767 : sum;
      m.ring[r] = static_cast<uint8_t>(sum & 0xff);
      if (++r == m.ringBytes) r = 0;
      m.ring[r] = static_cast<uint8_t>((sum >> 8) & 0xff);
      if (++r == m.ringBytes) r = 0;
    }
  }
  m.mixedFrom = from;
  m.ringWrite = w;
  m.ringNext = n;
}

namespace {

// True once the device plays from inside or past the last mixed block.
bool BlockReached(SoundMixer& m) {
  {
    std::lock_guard<std::mutex> dev(*m.deviceLock);
    if (!m.device) return false;
  }
  uint64_t mixedFrom;
  {
    std::lock_guard<std::mutex> mix(*m.mixLock);
    if (m.ringWrite == m.ringNext) return false;
    mixedFrom = m.mixedFrom;
  }
  return CurrentPosition(m) >= mixedFrom;
}

// One step of the worker once the mixed block is being played.
void Advance(SoundMixer& m) {
  std::lock_guard<std::mutex> mix(*m.mixLock);
  if (m.ringWrite == m.ringNext) return;  // stopped meanwhile
  const uint64_t q = CurrentPosition(m);
  const uint64_t e = m.mixedFrom + m.blockBytes;
  bool sounding = false, beyond = false;
  for (int c = 0; c < m.channelCount; ++c) {
    SoundChannel& ch = m.channels[c];
    if (!(ch.flags & kChannelActive)) continue;
    if (q < ch.end) sounding = true;
    if (e < ch.end || (ch.flags & kChannelLooping))
      beyond = true;
    else
      ch = SoundChannel{};  // a one-shot that ends within the mixed block
  }
  if (!sounding) {
    StopAllLocked(m);
  } else if (!beyond) {
    // Silence everywhere but the block being played, then move on.
    for (uint32_t r = m.ringNext; r != m.ringWrite; r = r + 1 == m.ringBytes ? 0 : r + 1) m.ring[r] = m.silence;
    m.mixedFrom += m.blockBytes;
    m.ringWrite = m.ringNext;
    m.ringNext = (m.blockBytes + m.ringNext) % m.ringBytes;
  } else {
    MixBlock(m, e);
  }
}

}  // namespace

void MixerWorker() {
  SoundMixer& m = MixerState();
  while (m.running) {
    while (m.running && !BlockReached(m)) ce::Sleep(m.pollMs);
    if (!m.running) return;
    Advance(m);
  }
}
