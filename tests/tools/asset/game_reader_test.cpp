// The data file read back by the game's own archive reader: every member
// extracts whole and unchanged, by either slash and any case.

#include <gtest/gtest.h>

#include <cstdlib>

#include "datafile_fixture.h"
#include "game/media/archive/rar_extract.h"
#include "tools/asset/rar_writer.h"

using namespace asset;

namespace {

// The game's reader runs over the archive held in memory. The buffer it returns is freed here with
// std::free. A missing member gives null, and so an empty result.
Bytes Extract(const Bytes& archive, const char* name) {
  MemoryArchiveSource src(archive.data(), archive.size());
  uint32_t size = 0;
  uint8_t* p = RarExtract(src, name, &size);
  Bytes out;
  if (p) out.assign(p, p + size);
  std::free(p);
  return out;
}

TEST(GameReader, ExtractsWhatTheWriterStored) {
  // 150000 bytes need more than 16 bits to state the size. The pattern gives bytes that vary, so a
  // wrong offset shows up as a difference.
  Bytes big(150000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31 + (i >> 8));
  Bytes a = WriteRar({{"teeline2dat\\start\\start.blk", big}, {"texture.raw", {9, 8, 7}}});
  EXPECT_EQ(Extract(a, "teeline2dat\\start\\start.blk"), big);
  // Upper case and forward slashes still find the member stored with backslashes.
  EXPECT_EQ(Extract(a, "TEELINE2DAT/start/START.BLK"), big);
  EXPECT_EQ(Extract(a, "texture.raw"), (Bytes{9, 8, 7}));
  EXPECT_TRUE(Extract(a, "missing.blk").empty());
}

TEST(GameReader, ExtractsEveryBlockOfTheDataFile) {
  const auto& data = asset_test::Data();
  ASSERT_FALSE(data.members.empty());
  for (const RarMember& m : data.members) EXPECT_TRUE(Extract(data.dat, m.name.c_str()) == m.data) << m.name;
  // The member is stored with backslashes and is read back here by its forward-slash name.
  EXPECT_FALSE(Extract(data.dat, "teeline2dat/sound/sound.blk").empty());
}

}  // namespace
