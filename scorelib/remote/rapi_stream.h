// The bidirectional byte stream back to the desktop that the remote
// invocation service hands to an entry point of the score library. The
// service (the device agent) implements it: a record whose first member
// points at its two routines, so it crosses the library boundary as plain C.
#pragma once

#include <cstdint>

extern "C" {

struct RapiStream;

struct RapiStreamOps {
  // Reads up to `length` bytes into `buffer` and stores how many arrived
  // (fewer is fine; 0 means the stream has ended). Returns 0, or non-zero on
  // a failed stream.
  int (*read)(RapiStream* self, void* buffer, uint32_t length, uint32_t* done);
  // Writes up to `length` bytes and stores how many were taken. Returns 0,
  // or non-zero on a failed stream.
  int (*write)(RapiStream* self, const void* buffer, uint32_t length, uint32_t* done);
};

struct RapiStream {
  const RapiStreamOps* ops;
};

}  // extern "C"
