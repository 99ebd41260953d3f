/*
 * Parses a block back into members. The 16-bit count sits at byte 10 and is followed by 8-byte
 * entries, whose offsets count from the end of the directory. Names come from hashing every known
 * game member name, and each size runs to the nearest later member's offset or the block's end.
 */
#include "tools/asset/block_read.h"

#include <algorithm>

#include "game/media/hash/name_hash.h"
#include "tools/asset/game_names.h"

namespace asset {

bool ReadBlock(const Bytes& b, std::vector<BlockMember>* out, std::string* error) {
  if (b.size() < 12) {
    *error = "shorter than a block header";
    return false;
  }
  size_t count = LoadU16(b.data() + 10);
  if (count > 255 || 12 + 8 * count > b.size()) {
    *error = "the directory of " + std::to_string(count) + " entries does not fit";
    return false;
  }
  size_t payload = 12 + 8 * count;
  std::vector<BlockMember> members;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* e = b.data() + 12 + 8 * i;
    BlockMember m;
    m.hash = LoadU32(e);
    // Example: in a 3-entry block the payload starts at 36, so an entry with high part 1 and low
    // part 500 lands at 36 + 65500 = 65536.
    m.offset = payload + LoadU16(e + 4) * size_t{65000} + LoadU16(e + 6);
    if (m.offset >= b.size()) {
      *error = "entry " + std::to_string(i) + " points past the block's end";
      return false;
    }
    for (const GameMember& g : kGameMembers)
      if (NameHashUpper(g.member) == m.hash) m.name = g.member;
    members.push_back(m);
  }
  for (BlockMember& m : members) {
    size_t end = b.size();
    for (const BlockMember& o : members)
      if (o.offset > m.offset) end = std::min(end, o.offset);
    // The size includes any padding the writer added. Members with equal offsets each get the span
    // up to the next higher offset.
    m.size = end - m.offset;
  }
  *out = std::move(members);
  return true;
}

}  // namespace asset
