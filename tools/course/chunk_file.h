// Chunk files (course files): chunks of a 12-byte header (payload length,
// packing flag, four-character tag) and the payload, LZHUF-packed when the
// flag is not 0. The writer makes course files; the reader lists and
// fetches chunks for the course tools, checking every length it is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace course {

struct ChunkWriter {
  std::vector<uint8_t> bytes;
  // `tag` is four ASCII characters; a packed payload is stored LZHUF-packed
  // (its unpacked length first).
  void Add(const char* tag, const std::vector<uint8_t>& payload, bool pack);
};

struct ChunkInfo {
  std::string tag;
  uint32_t storedLength = 0;
  uint32_t packed = 0;  // the flag as stored
  size_t offset = 0;    // of the payload in the file
};

// Lists the chunks; false with *error when a header or a payload runs past
// the end (the chunks before it are still listed).
bool ListChunks(const std::vector<uint8_t>& file, std::vector<ChunkInfo>* chunks, std::string* error);

// The payload of the first chunk with the tag, unpacked when packed. False
// with *error when the tag is absent or the payload cannot be unpacked.
bool GetChunk(const std::vector<uint8_t>& file, const std::string& tag, std::vector<uint8_t>* payload,
              std::string* error);
bool UnpackChunk(const std::vector<uint8_t>& file, const ChunkInfo& chunk, std::vector<uint8_t>* payload,
                 std::string* error);

}  // namespace course
