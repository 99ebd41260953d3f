// The game's registry values on a real device folder: buffer rounding,
// writes to missing keys, and the install directory with its paths.
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/services/app_state.h"
#include "game/services/settings.h"
#include "tests/platform/support/headless_fixture.h"

namespace {

// A fresh device folder; the registry needs no window system.
class SettingsTest : public HeadlessTest {
 protected:
  void SetInstallDir(const ce::WCHAR* dir) {
    ASSERT_EQ(WriteRegString(ce::HKEY_LOCAL_MACHINE, kGameKey, u"InstallDir", dir), 1);
  }
};

TEST_F(SettingsTest, ValueComesBackInABufferRoundedToFourBytes) {
  ASSERT_EQ(WriteRegString(ce::HKEY_LOCAL_MACHINE, kGameKey, u"NetworkUser", u"ann"), 1);
  const unsigned char five[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDST", ce::REG_BINARY, five, 5), 1);

  ce::DWORD type = 0, size = 0;
  auto* value = static_cast<unsigned char*>(ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDST", &type, &size));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(type, ce::REG_BINARY);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(std::memcmp(value, five, 5), 0);
  // The last word is whole (the sanitizers catch a shorter buffer) and its
  // padding is zero.
  EXPECT_EQ(value[5] | value[6] | value[7], 0);
  std::free(value);

  // The string value holds its terminator: (3 + 1) x 2 bytes.
  value = static_cast<unsigned char*>(ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"NetworkUser", &type, &size));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(type, ce::REG_SZ);
  EXPECT_EQ(size, 8u);
  std::free(value);

  EXPECT_EQ(ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDLH", nullptr, nullptr), nullptr);
}

TEST_F(SettingsTest, WriteRegValueNeverCreatesTheKey) {
  const ce::DWORD one = 1;
  EXPECT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDSTUT", ce::REG_DWORD, &one, 4), 0);
  EXPECT_EQ(ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDSTUT", nullptr, nullptr), nullptr);
}

TEST_F(SettingsTest, InstallDirAlwaysEndsInABackslash) {
  EXPECT_EQ(ReadInstallDir(), u"\\Vareded\\");  // no value at all
  struct Case {
    const char16_t* stored;
    const char16_t* read;
  };
  const Case cases[] = {
      {u"\\Games\\Golf", u"\\Games\\Golf\\"},
      {u"\\Games\\Golf\\", u"\\Games\\Golf\\"},
      {u"", u"\\Vareded\\"},
  };
  for (const Case& c : cases) {
    SetInstallDir(c.stored);
    EXPECT_EQ(ReadInstallDir(), c.read);
  }
  // A value of another type is no directory.
  const ce::DWORD number = 7;
  ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"InstallDir", ce::REG_DWORD, &number, 4), 1);
  EXPECT_EQ(ReadInstallDir(), u"\\Vareded\\");
}

TEST_F(SettingsTest, GamePathsComeFromTheInstallDir) {
  SetInstallDir(u"\\Program Files\\Teeline2");
  ReadGamePaths();
  EXPECT_STREQ(App.dataDir, "\\Program Files\\Teeline2\\");
  EXPECT_STREQ(App.dataFilePath, "\\Program Files\\Teeline2\\\\teeline2.dat");
  EXPECT_EQ(App.installDir, u"\\Program Files\\Teeline2\\");

  // A directory longer than the path buffers is cut, never overrun.
  std::u16string longDir(700, u'a');
  SetInstallDir(longDir.c_str());
  ReadGamePaths();
  EXPECT_EQ(std::strlen(App.dataDir), kPathBytes - 1);
  EXPECT_EQ(std::strlen(App.dataFilePath), kPathBytes - 1);
}

}  // namespace
