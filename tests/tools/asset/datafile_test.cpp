// The data file as a whole: the same sources give the same bytes, the build's
// file is that file, and it holds every block the screens extract.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "datafile_fixture.h"
#include "tools/asset/data_file.h"
#include "tools/asset/game_names.h"
#include "tools/asset/rar_check.h"

using namespace asset;
using asset_test::Data;

namespace {

TEST(DataFile, SameSourcesGiveTheSameBytes) {
  Bytes again;
  std::string error;
  ASSERT_TRUE(BuildDataFile(std::string(TEEL_SOURCE_DIR) + "/assets", TEEL_FONT_DIR, {}, &again, &error)) << error;
  ASSERT_FALSE(Data().dat.empty());
  EXPECT_TRUE(again == Data().dat) << "two builds of the data file differ";
}

TEST(DataFile, TheBuiltFileHoldsTheseBlocks) {
  std::string path = std::string(TEEL_BINARY_DIR) + "/data/teeline2.dat";
  std::ifstream in(path, std::ios::binary);
  if (!in) GTEST_SKIP() << path << " is not built";
  Bytes built((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<RarMember> members;
  std::string error;
  ASSERT_TRUE(ReadStoredRar(built, &members, &error)) << error;
  for (const RarMember& m : members) {
    if (m.name == kTextureMember) continue;  // the course pipeline's
    const Bytes* ours = asset_test::Block(m.name);
    ASSERT_NE(ours, nullptr) << m.name;
    EXPECT_TRUE(*ours == m.data) << m.name << " differs from a fresh build";
  }
  EXPECT_GE(members.size(), Data().members.size());
}

TEST(DataFile, EveryBlockTheScreensExtractIsThere) {
  for (const GameMember& g : kGameMembers) EXPECT_NE(asset_test::Block(g.block), nullptr) << g.block;
  // The game's reader matches "/" and "\" alike.
  EXPECT_NE(asset_test::Block("teeline2dat/sound/sound.blk"), nullptr);
  for (const RarMember& m : Data().members) EXPECT_EQ(m.name.find('/'), std::string::npos) << m.name;
}

}  // namespace
