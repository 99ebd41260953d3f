// The stream and memory forms of LZHUF unpacking.

#include <cstdlib>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "game/media/lzhuf/lzhuf.h"

// s is closed whether or not unpacking works; *length stays 0 unless a stream comes back, and then
// it is the length LzhufUnpack left in out->pos.
uint8_t* LzhufUnpackAndClose(MemStream* s, uint32_t* length) {
  *length = 0;
  if (!s) return nullptr;
  MemStream* out = LzhufUnpack(s);
  CloseStream(s);
  if (!out) return nullptr;
  *length = out->pos;
  return StreamTakeBuffer(out);
}

uint32_t LzhufUnpackedLength(MemStream* source) {
  if (!source) return 0;
  uint32_t before = source->pos;
  uint8_t word[4];
  size_t got = StreamRead(source, word, 1, 4);
  // A direct stream is moved back by the bytes actually read, so a short read of 2 bytes is undone
  // too; a buffered one just gets its old position back.
  if (source->flags & kStreamDirect)
    StreamSeek(source, -static_cast<long>(got), 1);
  else
    source->pos = before;
  return got == 4 ? LoadU32(word) : 0;
}

MemStream* LzhufUnpack(MemStream* source) {
  if (!source) return nullptr;
  uint8_t word[4];
  if (StreamRead(source, word, 1, 4) != 4) return nullptr;
  uint32_t length = LoadU32(word);
  if (length == 0) return nullptr;
  // The decoder works on bytes in memory: buffered streams lend theirs,
  // direct ones are read to their end first.
  std::vector<uint8_t> rest;
  const uint8_t* in;
  size_t inSize;
  if (source->flags & kStreamDirect) {
    uint8_t chunk[4096];
    size_t got;
    while ((got = StreamRead(source, chunk, 1, sizeof chunk)) > 0) rest.insert(rest.end(), chunk, chunk + got);
    in = rest.data();
    inSize = rest.size();
  } else {
    in = source->data + source->pos;
    inSize = source->size - source->pos;
  }
  size_t used = 0;
  uint8_t* bytes = LzhufDecode(in, inSize, length, &used);
  if (!bytes) return nullptr;
  // Only a buffered stream is advanced, and only by the bytes the decoder consumed, so data after
  // the packed chunk can be read from there.
  if (!(source->flags & kStreamDirect)) source->pos += static_cast<uint32_t>(used);
  // calloc zeroes the remaining fields; the new stream owns the decoded buffer and sits at its
  // end, like a finished write.
  auto* out = static_cast<MemStream*>(std::calloc(1, sizeof(MemStream)));
  if (!out) {
    std::free(bytes);
    return nullptr;
  }
  out->data = bytes;
  out->pos = length;
  out->size = length;
  out->flags = kStreamWriting;
  out->file = kNoStreamFile;
  return out;
}

uint8_t* LzhufUnpackMemory(const void* packed, size_t packedSize, uint32_t* length) {
  *length = 0;
  // The memory stream takes a 32-bit size, so larger inputs are turned away here rather than cut
  // short.
  if (!packed || packedSize > UINT32_MAX) return nullptr;
  return LzhufUnpackAndClose(OpenStreamMemory(const_cast<void*>(packed), static_cast<uint32_t>(packedSize), "r"),
                             length);
}
