// MemStream: the byte stream over memory, a file or a resource through which
// the game reads and writes its files. Results follow the C library's
// conventions (-1 for no byte); buffers are malloc'd so callers that take
// one release it with free.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/types.h"

enum MemStreamFlags : uint32_t {
  kStreamBorrowed = 1,   // buffer owned by someone else: never grown or freed
  kStreamWriteBack = 2,  // write the buffer to `file` on close
  kStreamResource = 4,   // the buffer is a loaded resource
  kStreamWriting = 8,    // opened for writing
  kStreamDirect = 32,    // reads go to `file` itself, nothing is buffered
};

struct MemStream {
  uint8_t* data;  // null when none
  uint32_t pos;   // for a stream being written, also the length so far
  uint32_t size;  // bytes valid (read) or allocated (write)
  uint32_t flags;
  ce::HANDLE file;  // the file, or kNoStreamFile
};

// The all-ones handle value that marks "no file".
inline ce::HANDLE const kNoStreamFile = ce::INVALID_HANDLE_VALUE;

// Mode text: blanks and tabs ignored; "r" or "w" (one required), then
// optionally "b" or "t"; "R" adds the direct flag. Null for a missing or
// empty file, a bad mode letter or an allocation failure. A null path with
// "w" gives a stream in memory only.
MemStream* OpenStreamFile(const char16_t* path, const char* mode);
// Wraps the caller's buffer (never grown or freed).
MemStream* OpenStreamMemory(void* buffer, uint32_t length, const char* mode);
// The loaded resource as a borrowed read stream; null if not found.
MemStream* OpenStreamResource(ce::HMODULE module, const char16_t* name, const char16_t* type);
// Reads `count` bytes from an open file handle into a new stream; null on a
// short read.
MemStream* OpenStreamHandle(ce::HANDLE file, uint32_t count);

size_t StreamRead(MemStream* s, void* dest, size_t elemSize, size_t count);
size_t StreamWrite(MemStream* s, const void* src, size_t elemSize, size_t count);
int StreamGetByte(MemStream* s);
int StreamPutByte(MemStream* s, int byte);
// Origins 0 start, 1 current, 2 end (a positive offset counts back from the
// end). Write streams refuse (-1).
int StreamSeek(MemStream* s, long offset, int origin);
uint32_t StreamTell(const MemStream* s);
void CloseStream(MemStream* s);

// Makes room for `needed` bytes by the growth rule; false when it cannot.
bool StreamGrow(MemStream* s, uint32_t needed);

// Detaches the buffer from a stream the caller is done with: returns the
// buffer (release with free) and frees the stream object. For borrowed
// buffers this returns null, as they are not the caller's to take.
uint8_t* StreamTakeBuffer(MemStream* s);
