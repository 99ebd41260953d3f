// The block writer: the directory the game's look-up walks (hash of the
// upper-case name, offset split at 65000), and the refusal of two names the
// game could not tell apart.

#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "tools/asset/block_read.h"
#include "tools/asset/block_writer.h"

using namespace asset;

namespace {

TEST(BlockWriter, DirectoryAndOffsetsPastSixtyFiveThousand) {
  BlockWriter w;
  std::string error;
  ASSERT_TRUE(w.Add("big.raw", Bytes(70001, 0xAB), &error)) << error;
  ASSERT_TRUE(w.Add("tick_8.wav", Bytes{1, 2, 3}, &error)) << error;
  Bytes b = w.Build();
  ASSERT_EQ(LoadU16(&b[10]), 2u);
  EXPECT_EQ(LoadU32(&b[12]), NameHashUpper("big.raw"));
  EXPECT_EQ(LoadU32(&b[20]), NameHash("TICK_8.WAV"));
  // The second member starts at 70004 (padded to 4): 1 x 65000 + 5004.
  EXPECT_EQ(LoadU16(&b[24]), 1u);
  EXPECT_EQ(LoadU16(&b[26]), 5004u);
  size_t payload = 12 + 2 * 8;
  EXPECT_EQ(b[payload + 65000 + 5004], 1);
  std::vector<BlockMember> members;
  ASSERT_TRUE(ReadBlock(b, &members, &error)) << error;
  ASSERT_EQ(members.size(), 2u);
  EXPECT_EQ(members[1].name, "tick_8.wav");
  EXPECT_EQ(members[1].offset, payload + 70004);
}

TEST(BlockWriter, RefusesNamesWithOneHash) {
  // Two different names whose upper-case forms hash alike.
  ASSERT_EQ(NameHashUpper("ba2n.lle"), NameHashUpper("bd2n.lle"));
  const struct {
    const char* first;
    const char* second;
  } cases[] = {{"ba2n.lle", "bd2n.lle"}, {"tick_8.wav", "TICK_8.WAV"}, {"logo.lle", "logo.lle"}};
  for (const auto& c : cases) {
    BlockWriter w;
    std::string error;
    ASSERT_TRUE(w.Add(c.first, {1}, &error));
    EXPECT_FALSE(w.Add(c.second, {2}, &error)) << c.second;
    EXPECT_NE(error.find(c.second), std::string::npos) << error;
    EXPECT_EQ(w.Count(), 1u);
  }
}

TEST(BlockWriter, AtMostTwoHundredFiftyFiveMembers) {
  BlockWriter w;
  std::string error;
  for (int i = 0; i < 255; ++i) ASSERT_TRUE(w.Add("m" + std::to_string(i) + ".lle", {0}, &error)) << error;
  EXPECT_FALSE(w.Add("one_more.lle", {0}, &error));
}

}  // namespace
