// The relay's unit over the remote-invocation stream: u32 type, u32 payload
// length (both little-endian) and the payload.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "scorelib/remote/rapi_stream.h"

namespace tallyo {

enum StreamMessageType : uint32_t {
  kMessagePostUrl = 1,  // ANSI URL with its NUL: the next body is POSTed there
  kMessageGetUrl = 2,   // ANSI URL with its NUL: the next body asks a GET
  kMessageBody = 3,     // request body; asks the desktop to perform the request
  kMessageAnswer = 4,   // the desktop's complete response body
  kMessageEnd = 5,      // end of a cradle run, 4-byte status
};

// No answer the desktop can deliver comes near this; a longer message is
// refused instead of allocated.
constexpr uint32_t kMaxStreamMessage = 1u << 20;

struct StreamMessage {
  uint32_t type = 0;
  std::vector<uint8_t> payload;
};

// Writes type, length and payload (no payload write when it is empty).
bool WriteStreamMessage(RapiStream* stream, uint32_t type, const void* payload, uint32_t length);

// Reads one whole message; false on a stream failure, an early end, or a
// length above `max_length`.
bool ReadStreamMessage(RapiStream* stream, StreamMessage* message, uint32_t max_length = kMaxStreamMessage);

}  // namespace tallyo
