// Walks the list of names the game asks for and finds each one in its block,
// decodable as what its name says; and no block carries a member the game
// never asks for.

#include <gtest/gtest.h>

#include <set>

#include "datafile_fixture.h"
#include "tools/asset/block_read.h"
#include "tools/asset/game_names.h"

using namespace asset;

namespace {

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Each name the game asks for is looked up the way the game does it: first its block by member
// name, then the entry inside that block. The entry is then decoded by the codec its extension
// names.
TEST(GameNames, EachNameIsInItsBlockAndDecodes) {
  for (const GameMember& g : kGameMembers) {
    SCOPED_TRACE(std::string(g.block) + " : " + g.member);
    const Bytes* block = asset_test::Block(g.block);
    ASSERT_NE(block, nullptr);
    size_t size = 0;
    // size becomes the count of bytes up to the next member. This is what the decoders and the
    // WAVE check below are given.
    const uint8_t* p = asset_test::FindMember(*block, g.member, &size);
    ASSERT_NE(p, nullptr) << "missing";
    std::string name = g.member, error;
    Image img;
    if (EndsWith(name, ".lle")) {
      EXPECT_TRUE(DecodeLle(p, size, &img, nullptr, &error)) << error;
    } else if (EndsWith(name, ".raw")) {
      EXPECT_TRUE(DecodeRaw(p, size, &img, &error)) << error;
    } else {
      // Any name that ends in neither ".lle" nor ".raw" must be a WAVE file. An unknown extension
      // stops this test here instead of being passed over.
      ASSERT_TRUE(EndsWith(name, ".wav"));
      // 44 bytes is a full canonical RIFF/WAVE header. Only the "RIFF" tag and the "WAVEfmt " tag
      // at bytes 8 to 15 are compared.
      ASSERT_GE(size, 44u);
      EXPECT_EQ(std::string(p, p + 4), "RIFF");
      EXPECT_EQ(std::string(p + 8, p + 16), "WAVEfmt ");
    }
  }
}

// Each archive member is parsed as a block. Its entries must equal in number the set of names that
// kGameMembers gives for that block, and each entry's name must be in that set.
TEST(GameNames, BlocksHoldOnlyNamesTheGameUses) {
  for (const auto& m : asset_test::Data().members) {
    std::vector<BlockMember> entries;
    std::string error;
    ASSERT_TRUE(ReadBlock(m.data, &entries, &error)) << m.name << ": " << error;
    std::set<std::string> wanted;
    for (const GameMember& g : kGameMembers)
      if (m.name == g.block) wanted.insert(g.member);
    EXPECT_EQ(entries.size(), wanted.size()) << m.name;
    for (const auto& e : entries) EXPECT_TRUE(wanted.count(e.name)) << m.name << " holds an unknown member " << e.hash;
  }
}

TEST(GameNames, LookUpIgnoresCase) {
  // The path is spelt with backslashes here. The data file tests also reach this block with
  // forward slashes.
  const Bytes* sound = asset_test::Block("teeline2dat\\sound\\sound.blk");
  ASSERT_NE(sound, nullptr);
  size_t a = 0, b = 0;
  // Both spellings are upper-cased before hashing, so they must find the same entry and give the
  // same pointer.
  EXPECT_EQ(asset_test::FindMember(*sound, "TICK_8.WAV", &a), asset_test::FindMember(*sound, "tick_8.wav", &b));
}

}  // namespace
