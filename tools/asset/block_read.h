// Walks a `DataBlock` for the tools: its members with their bytes (up to
// the next member or the block's end) and, where the game's list of names
// knows the hash, their names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset/picture_codec.h"

namespace asset {

struct BlockMember {
  uint32_t hash = 0;
  std::string name;             // empty when no known name has this hash
  size_t offset = 0, size = 0;  // within the block
};

// False with a reason when the directory does not fit the block, holds more
// than 255 entries or points past the end.
bool ReadBlock(const Bytes& block, std::vector<BlockMember>* out, std::string* error);

}  // namespace asset
