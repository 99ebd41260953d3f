// Hooks by which the in-memory stream code reaches files without depending
// on the platform layer; stream_file.cpp fills them in.
#pragma once

#include <cstddef>
#include <cstdint>

struct StreamFileOps {
  // Bytes actually read, or -1 on an error.
  long (*read)(void* file, void* dest, uint32_t bytes);
  bool (*write)(void* file, const void* src, uint32_t bytes);
  void (*seek)(void* file, long offset, int origin);
  void (*close)(void* file);
};

// Null until the file forms are linked in.
extern const StreamFileOps* g_streamFileOps;
