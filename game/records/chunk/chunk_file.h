// ChunkFile: a file of chunks, each a 12-byte header (payload length, packing
// flag, four-character tag) and its payload, stored or LZHUF-packed.
#pragma once

#include <cstdint>

#include "platform/ce/types.h"

inline constexpr uint32_t kChunkHeaderBytes = 12;

// A tag as the little-endian word its four characters make: "PARS" is
// 0x53524150.
constexpr uint32_t ChunkTag(const char (&text)[5]) {
  return uint32_t(uint8_t(text[0])) | uint32_t(uint8_t(text[1])) << 8 | uint32_t(uint8_t(text[2])) << 16 |
         uint32_t(uint8_t(text[3])) << 24;
}

inline constexpr uint32_t kTagPars = ChunkTag("PARS");
inline constexpr uint32_t kTagSnam = ChunkTag("SNAM");
inline constexpr uint32_t kTagLnam = ChunkTag("LNAM");
inline constexpr uint32_t kTagSern = ChunkTag("SERN");
inline constexpr uint32_t kTagLogo = ChunkTag("LOGO");
inline constexpr uint32_t kTagLogf = ChunkTag("LOGF");
inline constexpr uint32_t kTagLogm = ChunkTag("LOGM");

// The payload of the first chunk carrying `tag` (unpacked when packed) in a
// new buffer (free with std::free), its length through *length. Null with
// *length 0 when the file cannot be opened or is empty, has no such chunk, a
// header or payload would pass the file's end, or a read or unpack fails.
uint8_t* ReadChunk(const ce::WCHAR* path, uint32_t tag, uint32_t* length);

// The same over bytes in memory (the reading rules are those of the file).
uint8_t* ReadChunkMemory(const uint8_t* bytes, uint32_t size, uint32_t tag, uint32_t* length);
