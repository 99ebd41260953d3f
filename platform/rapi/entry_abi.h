// What a handheld library export that the desktop may invoke looks like,
// as plain C: input length and bytes, output length and block (allocated
// with malloc by the export, released by the agent), and the byte stream
// back to the desktop (null in block mode). The score library declares the
// same layout for its entry points.
#pragma once

#include <cstddef>
#include <cstdint>

// A library offers entry points to the desktop by exporting, under this
// name, the list of their export names ending with a null. The agent invokes
// nothing else: any other export has another shape, and a name the module
// merely links to (exit, abort) is no entry point at all.
constexpr char kEntryPointListExport[] = "RemoteEntryPoints";
// Names the agent reads from such a list at most.
constexpr size_t kMaxEntryPoints = 64;

extern "C" {

struct AgentStream;

struct AgentStreamOps {
  // Up to `length` bytes; *done 0 means the stream has ended. 0 or failure.
  int (*read)(AgentStream* self, void* buffer, uint32_t length, uint32_t* done);
  int (*write)(AgentStream* self, const void* buffer, uint32_t length, uint32_t* done);
};

struct AgentStream {
  const AgentStreamOps* ops;
};

using AgentEntryPoint = int (*)(uint32_t inputLength, const uint8_t* input, uint32_t* outputLength, uint8_t** output,
                                AgentStream* stream);

}  // extern "C"
