/*
 * Frames relay messages on the invocation stream as a little-endian u32 type, a u32 length and the
 * payload. Each part is read fully despite short reads, and each part is written in a single call
 * that must complete.
 */
#include "desktop/companion/relay_messages.h"

namespace tallyo_pc {

namespace {

bool ReadAll(rapi::IRAPIStream* s, void* buffer, uint32_t length) {
  auto* p = static_cast<uint8_t*>(buffer);
  // Each pass takes at least one byte or ends: bounded by `length`.
  while (length > 0) {
    ce::ULONG done = 0;
    // A zero count, or one above what was asked, ends the read as a failure, so the loop cannot
    // spin or overrun.
    if (!rapi::Succeeded(s->Read(p, length, &done)) || done == 0 || done > length) return false;
    p += done;
    length -= done;
  }
  return true;
}

bool WriteAll(rapi::IRAPIStream* s, const void* buffer, uint32_t length) {
  ce::ULONG done = 0;
  return length == 0 || (rapi::Succeeded(s->Write(buffer, length, &done)) && done == length);
}

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

}  // namespace

bool ReadRelayMessage(rapi::IRAPIStream* stream, uint32_t* type, std::vector<uint8_t>* payload) {
  uint8_t head[8];
  if (!ReadAll(stream, head, 4) || !ReadAll(stream, head + 4, 4)) return false;
  *type = U32(head);
  uint32_t length = U32(head + 4);
  // The length is checked before resizing, so no more than kMaxRelayMessage bytes are ever
  // allocated for a payload.
  if (length > kMaxRelayMessage) return false;
  payload->resize(length);
  return ReadAll(stream, payload->data(), length);
}

bool WriteRelayMessage(rapi::IRAPIStream* stream, uint32_t type, const std::vector<uint8_t>& payload) {
  uint8_t head[8];
  for (int i = 0; i < 4; ++i) {
    head[i] = uint8_t(type >> (8 * i));
    head[4 + i] = uint8_t(payload.size() >> (8 * i));
  }
  // Three writes, as the handheld reads them: type, length, payload.
  return WriteAll(stream, head, 4) && WriteAll(stream, head + 4, 4) &&
         WriteAll(stream, payload.data(), uint32_t(payload.size()));
}

}  // namespace tallyo_pc
