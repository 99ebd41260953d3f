// The hand-over to the score database: the real library installed on the
// device and bound by name, a fresh database getting the game's section and
// the seven items (as `tallyo` shows them), and a device without the library
// where nothing changes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/support/shell_command.h"
#include "game/records/folder/game_folder.h"
#include "game/records/scorelink/round_handover.h"
#include "game/records/scorelink/round_statistics.h"
#include "game/records/scorelink/score_library.h"
#include "game/records/stats/player_records.h"
#include "tests/records/support/saved_round_fixture.h"

namespace {

// Fixture that gives the score library its folder and registry key but not its file, so each test
// decides whether binding can succeed.
class ScoreHandoverTest : public SavedRoundTest {
 protected:
  void SetUp() override {
    SavedRoundTest::SetUp();
    // The score library's own folder and key, as an installation sets them.
    ce::MakeHostDirs(root_ + "/fs/Tallyo");
    ce::HKEY key = nullptr;
    ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                        nullptr, &key, nullptr);
    const std::u16string dir = u"\\Tallyo";
    // The length is in bytes and includes the terminator, so the seven characters give 16.
    ce::RegSetValueExW(key, u"InstDir", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(dir.c_str()),
                       ce::DWORD(2 * (dir.size() + 1)));
    ce::RegCloseKey(key);
    // Ann is the local player; hand-overs for any other name are refused.
    SetGameString(u"NetworkUser", u"Ann");
    for (int i = 0; i < 64; ++i) statistics_[i] = 0;
  }
  void TearDown() override {
    // ScoreLib is shared state, so unbinding here keeps a bound module from leaking into the next
    // test.
    UnbindScoreLibrary();
    SavedRoundTest::TearDown();
  }
  void InstallLibrary() {
    ce::MakeHostDirs(root_ + "/fs/Windows");
    std::filesystem::copy_file(TALLYO_LIBRARY_FILE, root_ + "/fs/Windows/TallyoCE.dll");
  }
  // Copies the float's four bytes to a byte offset in the raw block.
  void SetFloat(size_t at, float value) { std::memcpy(statistics_ + at, &value, 4); }
  std::u16string Sections() {
    ce::HKEY key = nullptr;
    ce::WCHAR text[256] = {};
    // The size is in bytes; a missing key or value leaves the zeroed buffer, which reads as an
    // empty string.
    ce::DWORD size = sizeof text;
    if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_READ, &key) ==
        ce::ERROR_SUCCESS) {
      ce::RegQueryValueExW(key, u"Sections", nullptr, nullptr, reinterpret_cast<ce::BYTE*>(text), &size);
      ce::RegCloseKey(key);
    }
    return text;
  }
  // The value at offset 20 of each of the seven items, in their order.
  static std::vector<uint32_t> ItemValues() {
    std::vector<uint32_t> values;
    // Reopens the database so the values come from storage; if either open fails, fewer than seven
    // values come back.
    TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
    TallyoSec section = db ? ScoreLib.openSection(db, kGameSectionId, 0, u"Teeline2", 0, u"") : nullptr;
    for (int i = 0; section != nullptr && i < 7; ++i) {
      uint8_t data[30] = {};
      // All ones marks an item that could not be read.
      uint32_t value = 0xFFFFFFFF;
      if (ScoreLib.getItemData(section, kStatisticsItemIds[i], data, nullptr)) std::memcpy(&value, data + 20, 4);
      values.push_back(value);
    }
    if (section != nullptr) ScoreLib.closeSection(db, section);
    if (db != nullptr) ScoreLib.closeDatabase(db);
    return values;
  }
  uint8_t statistics_[64];
};

TEST_F(ScoreHandoverTest, AFreshDatabaseGetsTheGameSectionAndTheSevenItems) {
  InstallLibrary();
  ASSERT_EQ(BindScoreLibrary(), 1);
  EXPECT_EQ(AccountNameRoutine, &ReadAccountName);
  SetGameString(u"ScoreServer", u"scores.example:8123");
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 18, 4);
  SetHoleScore(0, u"Ann", 3);
  // Offsets 40 to 56 become items one to five, each as its whole part times 1000: 12.75 gives
  // 12000, 0.5 gives 0 and 3.99 gives 3000.
  const float floats[5] = {12.75f, 0.5f, 250.0f, 3.99f, 100.0f};
  for (int i = 0; i < 5; ++i) SetFloat(40 + 4 * i, floats[i]);
  // The count at offset 8 becomes the sixth item unchanged.
  const uint32_t count = 17;
  std::memcpy(statistics_ + 8, &count, 4);

  ASSERT_EQ(SubmitRoundStatistics(statistics_), 1);

  TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
  ASSERT_NE(db, nullptr);
  uint16_t itemSize = 0;
  uint32_t items = 0;
  ce::WCHAR description[256] = {};
  ScoreLib.getSectionInfo(db, kGameSectionId, &itemSize, description, &items);
  EXPECT_EQ(itemSize, 30);
  EXPECT_EQ(items, 7u);
  // The description is the score URL built from the ScoreServer string set above.
  EXPECT_EQ(std::u16string(description), u"http://scores.example:8123/Teeline2.asp");
  ScoreLib.closeDatabase(db);
  // The seventh item is the round total: eighteen holes of 4 make 72, less one for the 3 on the
  // first hole, so 71.
  EXPECT_EQ(ItemValues(), (std::vector<uint32_t>{12000, 0, 250000, 3000, 100000, 17, 71}));
  // The section is listed by its decimal id, its name and a flag.
  EXPECT_EQ(Sections(), u"112,Teeline2,Y");

  // A second round replaces the items.
  SetHoleScore(0, u"Ann", 4);
  ASSERT_EQ(SubmitRoundStatistics(statistics_), 1);
  db = ScoreLib.openDatabase(u"score", 0, nullptr);
  // Only the item count is asked for here.
  ScoreLib.getSectionInfo(db, kGameSectionId, nullptr, nullptr, &items);
  ScoreLib.closeDatabase(db);
  EXPECT_EQ(items, 7u);
}

TEST_F(ScoreHandoverTest, EachFinishedRoundOfTheLocalPlayerAddsToTheStatisticsHandedOver) {
  InstallLibrary();
  ASSERT_EQ(BindScoreLibrary(), 1);
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 0}}, 18, 4);
  const RoundStatistics first = {18, 72, 14, 260.4f, 30, 7, 9};
  const RoundStatistics second = {18, 90, 10, 240.0f, 36, 3, 0};
  // Bob is not the NetworkUser, so the call returns 0 and adds nothing to the block.
  EXPECT_EQ(HandOverRound(u"Bob", first), 0);  // not the local player
  EXPECT_EQ(HandOverRound(u"Ann", first), 1);
  EXPECT_EQ(HandOverRound(u"Ann", second), 1);

  uint32_t size = 0;
  uint8_t* stored = ReadStatistics(u"Ann", &size);
  ASSERT_NE(stored, nullptr);
  ASSERT_EQ(size, 64u);
  StatisticsBlock block;
  std::memcpy(&block, stored, 64);
  std::free(stored);
  EXPECT_EQ(block.rounds, 2u);
  EXPECT_EQ(block.holes, 36u);
  // The mean of 72 and 90 is 81, and the drive is the larger of the two rounds.
  EXPECT_FLOAT_EQ(block.averageRound, 81.0f);
  EXPECT_FLOAT_EQ(block.longestDrive, 260.4f);
  // The putts of both rounds over all their holes: (30 + 36) / 36.
  EXPECT_FLOAT_EQ(block.puttsPerHole, 66.0f / 36.0f);
  // The last fields, 9 and 0, come to 9 of 36 holes.
  EXPECT_FLOAT_EQ(block.greensPercent, 25.0f);
  // The sixth fields over the third: (7 + 3) * 100 / (14 + 10).
  EXPECT_FLOAT_EQ(block.fairwaysPercent, 10.0f * 100.0f / 24.0f);

  // The same rule applies: 260.4 gives 260000, 1.83 putts give 1000 and 41.67 gives 41000; then
  // come the two rounds and 72, since no hole score changed.
  EXPECT_EQ(ItemValues(), (std::vector<uint32_t>{81000, 260000, 1000, 25000, 41000, 2, 72}));
}

TEST_F(ScoreHandoverTest, TallyoNamesTheGameItemsAfterAHandOver) {
  InstallLibrary();
  ASSERT_EQ(BindScoreLibrary(), 1);
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 18, 4);
  SetFloat(40, 12.75f);
  ASSERT_EQ(SubmitRoundStatistics(statistics_), 1);

  // 112 is the section id, which the tool prints in hex as 0x0070.
  const teel_test::ShellOutput run =
      teel_test::Shell(std::string(TEEL_BINARY_DIR) + "/tools/tallyo/tallyo --device '" + root_ + "' items 112");
  const std::string& items = run.out;
  EXPECT_EQ(run.code, 0) << items;
  EXPECT_NE(items.find("section 0x0070: 7 items of 30 bytes"), std::string::npos) << items;
  EXPECT_NE(items.find("round total = 72"), std::string::npos) << items;
  EXPECT_NE(items.find("statistic 1 (x1000) = 12000"), std::string::npos) << items;
}

TEST_F(ScoreHandoverTest, TheSectionPointsAtTheLocalServerByDefault) {
  // Without a ScoreServer string, the URL uses the default local address.
  EXPECT_EQ(GameSectionUrl(), u"http://127.0.0.1:8080/Teeline2.asp");
}

TEST_F(ScoreHandoverTest, TheAccountNameComesFromTheDatabase) {
  InstallLibrary();
  ASSERT_EQ(BindScoreLibrary(), 1);
  // The buffer starts non-empty, so an empty result proves that the routine wrote to it.
  ce::WCHAR name[64] = {u'x'};
  EXPECT_EQ(ReadAccountName(name, 64), 1);
  EXPECT_EQ(std::u16string(name), u"");  // no account stored yet
  auto setAccount = reinterpret_cast<int (*)(uint32_t, const uint8_t*, uint32_t*, uint8_t**, void*)>(
      ce::GetProcAddressW(ScoreLib.module, u"SetAccountInformation"));
  ASSERT_NE(setAccount, nullptr);
  const std::u16string input = u"golfer+secret";
  uint32_t outLength = 0;
  uint8_t* out = nullptr;
  // The length is in bytes and includes the terminator; this export returns 0 on success.
  ASSERT_EQ(setAccount(uint32_t(2 * (input.size() + 1)), reinterpret_cast<const uint8_t*>(input.c_str()), &outLength,
                       &out, nullptr),
            0);
  std::free(out);
  // The user name is the text before the plus; the caller frees the returned copy.
  ce::WCHAR* account = GetNetworkUserName(1);
  ASSERT_NE(account, nullptr);
  EXPECT_EQ(std::u16string(account), u"golfer");
  std::free(account);
}

TEST_F(ScoreHandoverTest, WithoutTheLibraryNothingIsWrittenAndPlayGoesOn) {
  // Binding fails without the file, and each call below returns 0 or null.
  EXPECT_EQ(BindScoreLibrary(), 0);
  EXPECT_EQ(ScoreLib.loaded, 0);
  EXPECT_EQ(AccountNameRoutine, nullptr);
  EXPECT_EQ(SubmitRoundStatistics(statistics_), 0);
  ce::WCHAR name[16];
  EXPECT_EQ(ReadAccountName(name, 16), 0);
  EXPECT_EQ(GetNetworkUserName(1), nullptr);
  EXPECT_FALSE(HostExists("Tallyo/score.udb"));
  EXPECT_EQ(Sections(), u"");
}

TEST_F(ScoreHandoverTest, ALibraryMissingAnExportIsNotBound) {
  // Any shared object under the library's name that lacks the exports.
  ce::MakeHostDirs(root_ + "/fs/Windows");
  // The other test object exports only one unrelated function, so the export lookup fails.
  std::filesystem::copy_file(OTHER_LIBRARY_FILE, root_ + "/fs/Windows/TallyoCE.dll");
  EXPECT_EQ(BindScoreLibrary(), 0);
  // The module is not kept after a failed bind.
  EXPECT_EQ(ScoreLib.module, nullptr);
  EXPECT_EQ(SubmitRoundStatistics(statistics_), 0);
}

}  // namespace
