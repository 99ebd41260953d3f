// ExtractMember on a device folder: the archive is opened through the
// handheld's file API by a handheld path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/media/archive/extract_member.h"
#include "platform/ce/device.h"
#include "tests/media/archive/rar_known.h"
#include "tests/media/archive/sha256.h"
#include "tests/platform/core/core_test_util.h"

namespace {

// A fresh device with Rar2.rar as the game's data file.
class ExtractMemberTest : public DeviceTest {
 protected:
  void SetUp() override {
    DeviceTest::SetUp();
    TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
    ce::MakeHostDirs(root_ + "/fs/Vareded");
    Bytes archive;
    ASSERT_TRUE(ReadTestArchive("Rar2.rar", &archive));
    std::ofstream(root_ + "/fs/Vareded/teeline2.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(archive.data()), std::streamsize(archive.size()));
  }
};

TEST_F(ExtractMemberTest, ExtractsByHandheldPathAndFailsCleanly) {
  uint32_t size = 0;
  void* data = ExtractMember(&size, "jpg/test.jpg", "\\Vareded\\teeline2.dat", "");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(size, 40372u);
  EXPECT_EQ(Sha256Hex(data, size), kKnownMembers[13].sha256);
  std::free(data);

  size = 5;
  EXPECT_EQ(ExtractMember(&size, "jpg/test.jpg", "\\Vareded\\missing.dat", ""), nullptr);
  EXPECT_EQ(size, 0u);
  size = 5;
  EXPECT_EQ(ExtractMember(&size, "nothing.blk", "\\vareded\\TEELINE2.DAT", ""), nullptr);
  EXPECT_EQ(size, 0u);
}

}  // namespace
