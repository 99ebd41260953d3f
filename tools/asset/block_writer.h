// Writes a `DataBlock`: 10 header bytes, a 16-bit count, 8-byte directory
// entries (hash of the upper-case name, offset / 65000, offset % 65000) and
// the members' bytes. The game finds members by hash only, so two names of
// one block with the same hash would hide one of them: Add refuses that.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/asset/picture_codec.h"

namespace asset {

class BlockWriter {
 public:
  // False with a reason when the name's hash is already taken in this block
  // (by another name, or the same name twice) or the block is full.
  bool Add(const std::string& name, Bytes data, std::string* error);
  // The block's bytes; members are in the order added, each padded to a
  // multiple of 4 bytes so 16- and 32-bit fields stay aligned.
  Bytes Build() const;
  size_t Count() const { return members_.size(); }

 private:
  struct Member {
    std::string name;
    uint32_t hash;
    Bytes data;
  };
  std::vector<Member> members_;
};

// The header the block starts with: "TL2BLK" and a format number, which the
// game does not read but which tells a person what the file is.
inline constexpr char kBlockMagic[11] = "TL2BLK\x01\0\0\0";

}  // namespace asset
