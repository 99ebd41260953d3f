/*
 * Builds the game's data file from the source assets and fonts, reads it back as a stored archive,
 * and lets tests find a block by its archive member name and a member inside a block by the hash
 * of its upper-case name. Data builds once per test program and every later call shares that
 * result; a failed build is reported as a test failure and leaves no members, so Block then gives
 * null.
 */
#include "datafile_fixture.h"

#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "tools/asset/block_read.h"
#include "tools/asset/data_file.h"
#include "tools/asset/rar_check.h"

namespace asset_test {

const BuiltData& Data() {
  // A function-local static, so the first caller pays for the build and the others reuse it.
  static BuiltData data = [] {
    BuiltData d;
    std::string error;
    if (!asset::BuildDataFile(std::string(TEEL_SOURCE_DIR) + "/assets", TEEL_FONT_DIR, {}, &d.dat, &error) ||
        !asset::ReadStoredRar(d.dat, &d.members, &error))
      ADD_FAILURE() << error;
    return d;
  }();
  return data;
}

const asset::Bytes* Block(const std::string& member) {
  const asset::RarMember* m = asset::FindRarMember(Data().members, member);
  return m ? &m->data : nullptr;
}

const uint8_t* FindMember(const asset::Bytes& block, const std::string& name, size_t* size) {
  std::vector<asset::BlockMember> entries;
  std::string error;
  if (!asset::ReadBlock(block, &entries, &error)) return nullptr;
  // Matching goes by the upper-case hash, as the game's look-up does, so the case of name does not
  // matter; the first entry with that hash wins.
  uint32_t hash = NameHashUpper(name.c_str());
  for (const auto& e : entries)
    if (e.hash == hash) {
      *size = e.size;
      return block.data() + e.offset;
    }
  return nullptr;
}

}  // namespace asset_test
