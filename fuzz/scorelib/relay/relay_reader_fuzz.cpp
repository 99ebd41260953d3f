// The relay message reader on arbitrary stream bytes, delivered in pieces
// of varying size as a socket would.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "scorelib/sync/stream_message.h"

namespace {

struct BytesStream {
  RapiStream base;
  const uint8_t* data;
  size_t left;
  size_t piece;
};

int ReadPiece(RapiStream* self, void* buffer, uint32_t length, uint32_t* done) {
  auto* s = reinterpret_cast<BytesStream*>(self);
  size_t n = std::min({static_cast<size_t>(length), s->left, s->piece});
  std::memcpy(buffer, s->data, n);
  s->data += n;
  s->left -= n;
  *done = static_cast<uint32_t>(n);
  return 0;
}

int WriteNothing(RapiStream*, const void*, uint32_t, uint32_t*) { return 1; }

const RapiStreamOps kOps = {ReadPiece, WriteNothing};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  BytesStream s{{&kOps}, data + 1, size - 1, static_cast<size_t>(data[0] % 16) + 1};
  tallyo::StreamMessage message;
  // A small bound, so that refusing long messages is exercised too.
  while (tallyo::ReadStreamMessage(&s.base, &message, 256))
    if (message.payload.size() > 256) std::abort();
  return 0;
}
