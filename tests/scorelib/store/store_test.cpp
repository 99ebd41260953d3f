// The score database as callers see it: sections, items, automatic ids,
// replace, delete, times, the "Sections" list, the database name, the
// password hash and the mutex between processes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ce/clock.h"
#include "platform/ce/text.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/store/section.h"
#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/temp_device.h"
#include "tests/support/shared_testdata.h"

namespace {

using tallyo_test::TempDevice;

constexpr uint16_t kGame = 112;

// Holds one database handle for a scope and closes it in the destructor, so each block ends with
// the database closed. Section opens a section with 4-byte items by default and passes 1, unlike
// the calls with 0 that return nullptr once the section is gone.
struct Open {
  // Opened in the member initializer, so a failed open leaves db null; tests check it before using
  // it.
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  ~Open() { TallyoCloseDatabase(db); }
  TallyoSection Section(uint16_t id = kGame, uint16_t size = 4) {
    return TallyoOpenSection(db, id, 1, u"Teeline2", size, u"http://127.0.0.1/Teeline2.asp");
  }
};

// Starts empty, so if the setting is never written the caller gets an empty string.
std::u16string Sections() {
  std::u16string list;
  tallyo::ReadSettingString(u"Sections", &list);
  return list;
}

// Id 0 asks for an automatic id: the first two inserts get 1 and 2, which leaves next_id at 3.
// Inserting over an existing id fails with replace 0 and succeeds with replace 1.
TEST(Store, AutomaticIdsCountAndReplace) {
  TempDevice device;
  {
    Open o;
    ASSERT_NE(o.db, nullptr);
    TallyoSection s = o.Section();
    uint32_t a = 0xAAAAAAAA, b = 0xBBBBBBBB, c = 0xCCCCCCCC;
    EXPECT_EQ(TallyoInsertItem(s, 0, &a, 0), 1);
    EXPECT_EQ(TallyoInsertItem(s, 0, &b, 0), 1);
    EXPECT_EQ(s->header.next_id, 3u);
    EXPECT_EQ(TallyoItemExist(s, 1), 1);
    EXPECT_EQ(TallyoItemExist(s, 2), 1);
    EXPECT_EQ(TallyoInsertItem(s, 1, &c, 0), 0);  // exists, no replace
    // With replace 1, item 2 now holds c; this is checked after the reopen.
    EXPECT_EQ(TallyoInsertItem(s, 2, &c, 1), 1);
    TallyoCloseSection(o.db, s);
  }
  Open o;  // everything above is in the file, not only in the handle
  uint16_t size = 0;
  uint32_t count = 0;
  // A nullptr output is skipped. Size is the item size given at open, and count is the number of
  // stored items.
  TallyoGetSectionInfo(o.db, kGame, &size, nullptr, &count);
  EXPECT_EQ(size, 4);
  EXPECT_EQ(count, 2u);
  TallyoSection s = o.Section();
  // next_id reads back as 3 from the file, not from the closed handle.
  EXPECT_EQ(s->header.next_id, 3u);
  uint32_t got = 0;
  ASSERT_EQ(TallyoGetItemData(s, 1, &got, nullptr), 1);
  EXPECT_EQ(got, 0xAAAAAAAAu);
  ASSERT_EQ(TallyoGetItemData(s, 2, &got, nullptr), 1);
  EXPECT_EQ(got, 0xCCCCCCCCu);
  // The caller frees the id array with std::free. The sum 1 + 2 = 3 checks both ids without
  // relying on their order.
  uint32_t* ids = TallyoGetAllItemID(s, nullptr);
  EXPECT_EQ(ids[0] + ids[1], 3u);
  std::free(ids);
  // Deleting item 1 drops the stored count from 2 to 1.
  TallyoDeleteItem(s, 1);
  TallyoGetSectionInfo(o.db, kGame, nullptr, nullptr, &count);
  EXPECT_EQ(count, 1u);
  TallyoCloseSection(o.db, s);
}

// Three sections each get one item. 112 + 256 = 368 is 0x170 and shares the low byte 0x70 with
// 112, so deleting 112 must leave 368 alone.
TEST(Store, DeletingASectionRemovesHeaderItemsAndListEntry) {
  TempDevice device;
  Open o;
  uint32_t v = 7;
  for (uint16_t id : {kGame, uint16_t(113), uint16_t(112 + 256)}) {
    TallyoSection s = o.Section(id);
    TallyoInsertItem(s, 0x40000001, &v, 0);
    TallyoCloseSection(o.db, s);
  }
  EXPECT_EQ(TallyoDeleteSection(o.db, kGame), 1);
  // A second delete of the same id returns 0 because nothing is left to delete.
  EXPECT_EQ(TallyoDeleteSection(o.db, kGame), 0);
  uint32_t n = 0;
  // n is the section count, 2 after the delete; the remaining ids come back as 113 and then 368.
  TallyoGetDatabaseInfo(o.db, nullptr, nullptr, &n);
  uint16_t* ids = TallyoGetAllSectionID(o.db, nullptr);
  ASSERT_EQ(n, 2u);
  EXPECT_EQ(ids[0], 113);
  EXPECT_EQ(ids[1], 112 + 256);
  std::free(ids);
  uint16_t size = 99;
  TallyoGetSectionInfo(o.db, kGame, &size, nullptr, nullptr);
  EXPECT_EQ(size, 99);  // untouched: the header is gone
  // With argument 0 the deleted section cannot be opened, so nothing remains to open.
  EXPECT_EQ(TallyoOpenSection(o.db, kGame, 0, u"Teeline2", 4, u""), nullptr);
  TallyoSection other = o.Section(112 + 256);
  EXPECT_EQ(TallyoItemExist(other, 0x40000001), 1);  // same low byte, other section
  TallyoCloseSection(o.db, other);
}

// A fixed clock in seconds for ce::SetTimeSource, so item times are predictable.
int64_t PiDay() { return 1016111109; }  // 2002-03-14 13:05:09 UTC

TEST(Store, ItemTimeIsThePackedSystemTime) {
  TempDevice device;
  // Set before the insert so the item is stamped with this time, and reset at the end so later
  // tests use the normal clock.
  ce::SetTimeSource(PiDay);
  Open o;
  TallyoSection s = o.Section();
  uint32_t v = 1;
  TallyoInsertItem(s, 5, &v, 0);
  uint8_t header[8] = {};
  ASSERT_EQ(TallyoGetItemData(s, 5, nullptr, header), 1);
  ce::SYSTEMTIME st{};
  // The time is the header's first four bytes, low byte first. The cast on header[3] keeps the
  // shift by 24 out of signed int overflow. The conversion is expected to return 0.
  EXPECT_EQ(TallyoTimeToSystemTime(header[0] | header[1] << 8 | header[2] << 16 | uint32_t(header[3]) << 24, &st), 0);
  EXPECT_EQ(st.wYear, 2002);
  EXPECT_EQ(st.wMonth, 3);
  EXPECT_EQ(st.wDay, 14);
  EXPECT_EQ(st.wHour, 13);
  EXPECT_EQ(st.wMinute, 5);
  EXPECT_EQ(st.wSecond, 9);
  EXPECT_EQ(st.wDayOfWeek, 0);
  EXPECT_EQ(header[4] | header[5] | header[6] | header[7], 0);  // flags of a caller's item
  TallyoCloseSection(o.db, s);
  ce::SetTimeSource(nullptr);
}

// Opening ids 112, 113 and 11 in two rounds adds each id only once; each entry has three fields:
// the id, the name and Y.
TEST(Store, SectionsListGrowsOncePerId) {
  TempDevice device;
  Open o;
  for (int round = 0; round < 2; ++round) {
    TallyoCloseSection(o.db, TallyoOpenSection(o.db, 112, 1, u"A", 4, u""));
    TallyoCloseSection(o.db, TallyoOpenSection(o.db, 113, 1, u"B", 4, u""));
    // Registered even when the section is not opened.
    TallyoOpenSection(o.db, 11, 0, u"C", 4, u"");
  }
  EXPECT_EQ(Sections(), u"112,A,Y,113,B,Y,11,C,Y");
}

// Removes the InstDir value that TempDevice writes, so open cannot find the install folder and
// reports TALLYO_NO_INSTDIR.
TEST(Store, OpenFailsWithoutInstallFolder) {
  TempDevice device;
  ce::HKEY key = nullptr;
  ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_ALL_ACCESS, &key);
  ce::RegDeleteValueW(key, u"InstDir");
  ce::RegCloseKey(key);
  EXPECT_EQ(TallyoOpenDatabase(u"score", 0, nullptr), nullptr);
  EXPECT_EQ(TallyoGetLastError(), TALLYO_NO_INSTDIR);
}

// Two handles are open at once in one thread. The inner open does not fail while the outer one is
// open, and the section it made can be used through the outer handle after the inner one closes.
TEST(Store, NestedOpensInOneThreadShareTheStore) {
  TempDevice device;
  Open outer;
  ASSERT_NE(outer.db, nullptr);
  {
    Open inner;
    ASSERT_NE(inner.db, nullptr);
    TallyoCloseSection(inner.db, inner.Section());
  }
  TallyoSection s = TallyoOpenSection(outer.db, kGame, 1, u"Teeline2", 4, u"");
  uint32_t v = 3;
  EXPECT_EQ(TallyoInsertItem(s, 9, &v, 0), 1);
  TallyoCloseSection(outer.db, s);
}

// A golf.udb file in the install folder is moved to score.udb when usernames are listed. The
// returned name is freed with std::free.
TEST(Store, OlderDatabaseNameBecomesScore) {
  TempDevice device;
  { std::ofstream(device.Host(u"\\Tallyo\\golf.udb")) << "x"; }
  ce::WCHAR* name = TallyoGetUsernames();
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::u16string(name), u"score");
  std::free(name);
  EXPECT_NE(ce::GetFileAttributesW(u"\\Tallyo\\score.udb"), ce::INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(ce::GetFileAttributesW(u"\\Tallyo\\golf.udb"), ce::INVALID_FILE_ATTRIBUTES);
  // Delete returns 1 the first time and 0 once no file is left.
  EXPECT_EQ(TallyoDeleteDatabase(u"score"), 1);
  EXPECT_EQ(TallyoDeleteDatabase(u"score"), 0);
}

// Each line of the shared file is a password, a tab and the expected hash; all five lines must
// match.
TEST(Store, PasswordHashMatchesTheVectors) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  std::vector<uint8_t> vectors;
  ASSERT_TRUE(teel_test::ReadSharedTestData("crypt-des-QeLu.txt", &vectors));
  std::istringstream in(std::string(vectors.begin(), vectors.end()));
  std::string line;
  int seen = 0;
  while (std::getline(in, line)) {
    size_t tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos);
    // The password is widened for the call, and the hash is narrowed back for the comparison.
    ce::WCHAR* hash = TallyoEncryptPassword(ce::AnsiToWide(line.substr(0, tab)).c_str());
    ASSERT_NE(hash, nullptr);
    EXPECT_EQ(ce::WideToAnsi(hash), line.substr(tab + 1)) << line;
    std::free(hash);
    ++seen;
  }
  EXPECT_EQ(seen, 5);
}

// The child holds the database open while the parent tries to open it. The parent's open fails
// with TALLYO_MUTEX_TIMEOUT, then succeeds after the child has closed.
TEST(Store, SecondProcessWaitsThenFailsWith101) {
  TempDevice device;
  // to_child carries the go-ahead to close. to_parent carries the child's open result and then its
  // done signal. Each side closes the pipe ends it does not use.
  int to_child[2], to_parent[2];
  ASSERT_EQ(pipe(to_child), 0);
  ASSERT_EQ(pipe(to_parent), 0);
  pid_t child = fork();
  if (child == 0) {
    close(to_child[1]);
    close(to_parent[0]);
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    // 'o' reports a successful open and 'x' a failure; the parent requires 'o'.
    char c = db ? 'o' : 'x';
    (void)!write(to_parent[1], &c, 1);
    (void)!read(to_child[0], &c, 1);
    TallyoCloseDatabase(db);
    (void)!write(to_parent[1], &c, 1);
    _exit(0);
  }
  close(to_child[0]);
  close(to_parent[1]);
  char c = 0;
  ASSERT_EQ(read(to_parent[0], &c, 1), 1);
  ASSERT_EQ(c, 'o');
  // The child still holds the database here, so this open gives up.
  EXPECT_EQ(TallyoOpenDatabase(u"score", 0, nullptr), nullptr);
  EXPECT_EQ(TallyoGetLastError(), TALLYO_MUTEX_TIMEOUT);
  (void)!write(to_child[1], &c, 1);
  // Blocks until the child has closed, so the open below no longer competes with it.
  ASSERT_EQ(read(to_parent[0], &c, 1), 1);
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  EXPECT_NE(db, nullptr);
  TallyoCloseDatabase(db);
  close(to_child[1]);
  close(to_parent[0]);
  int status = 0;
  waitpid(child, &status, 0);
}

// Two processes storing at once, each opening and closing around every
// item as the game does: they take turns on the mutex and nothing is lost.
TEST(Store, TwoProcessesStoringAtOnceLoseNothing) {
  TempDevice device;
  {
    // Creates the section first, so both processes can then open it with argument 0.
    Open o;
    TallyoCloseSection(o.db, o.Section());
  }
  constexpr uint32_t kEach = 60;
  // Each process stores ids first to first + 59, with each id as its own value. A failed open
  // loops until it succeeds.
  auto store_items = [](uint32_t first) {
    for (uint32_t id = first; id < first + kEach; ++id) {
      for (;;) {  // an open that waited too long is tried again
        Open o;
        if (!o.db) continue;
        TallyoSection s = TallyoOpenSection(o.db, kGame, 0, u"Teeline2", 4, u"");
        TallyoInsertItem(s, id, &id, 0);
        TallyoCloseSection(o.db, s);
        break;
      }
    }
  };
  // The child stores ids 1000 to 1059 and the parent stores 2000 to 2059.
  pid_t child = fork();
  if (child == 0) {
    store_items(1000);
    _exit(0);
  }
  store_items(2000);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  Open o;
  TallyoSection s = o.Section();
  // 120 items in all: no write from one process overwrote or lost one from the other.
  EXPECT_EQ(s->header.item_count, 2 * kEach);
  // The first and last id of each range must be present with its own value.
  for (uint32_t id : {1000u, 1000u + kEach - 1, 2000u, 2000u + kEach - 1}) {
    uint32_t got = 0;
    EXPECT_EQ(TallyoGetItemData(s, id, &got, nullptr), 1);
    EXPECT_EQ(got, id);
  }
  TallyoCloseSection(o.db, s);
}

}  // namespace
