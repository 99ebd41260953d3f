// The data file built once per test run from assets/, with look-ups as the
// game makes them (block by member name, picture or sound by hash).
#pragma once

#include <string>
#include <vector>

#include "tools/asset/picture_codec.h"
#include "tools/asset/rar_writer.h"

namespace asset_test {

struct BuiltData {
  asset::Bytes dat;
  std::vector<asset::RarMember> members;
};

// Fails the calling test (and returns an empty archive) when it cannot be built.
const BuiltData& Data();
const asset::Bytes* Block(const std::string& member);
// The bytes from the member's start to the next member (null when absent):
// the first directory entry with the upper-case name's hash wins.
const uint8_t* FindMember(const asset::Bytes& block, const std::string& name, size_t* size);

}  // namespace asset_test
