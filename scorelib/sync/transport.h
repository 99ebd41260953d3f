// How a synchronisation reaches the server, chosen once per run: directly
// over HTTP, or relayed through the desktop as StreamMessages over the
// remote-invocation stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "scorelib/remote/rapi_stream.h"

namespace tallyo {

// The relay's stream. Once a message failed (short read or write, or a
// message too long to take) the stream is out of step and every later
// request over it fails at once instead of reading stray bytes.
struct RelayChannel {
  RapiStream* stream = nullptr;
  bool broken = false;
};

struct Transport {
  // Performs one request; false when there is no answer.
  bool (*exchange)(const Transport& self, const std::string& url, bool post, const void* body, size_t length,
                   std::vector<uint8_t>* answer);
  RelayChannel* channel;  // relay only
  bool relay;
};

Transport DirectTransport();
Transport RelayTransport(RelayChannel* channel);

}  // namespace tallyo
