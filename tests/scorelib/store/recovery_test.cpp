// A damaged database file: set aside under a dated name with its bytes
// intact, a fresh database started, the account kept when its bytes still
// hold it, and the event recorded for `tallyo events`.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scorelib/store/database.h"
#include "scorelib/store/database_events.h"
#include "scorelib/store/database_salvage.h"
#include "scorelib/store/records.h"
#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/temp_device.h"

namespace fs = std::filesystem;
using tallyo_test::TempDevice;

namespace {

std::string AccountBytes(const std::u16string& user, const std::u16string& password) {
  tallyo::AccountRecord a;
  a.user = user;
  a.password = password;
  return std::string(tallyo::kAccountKey) + tallyo::EncodeAccount(a);
}

std::vector<fs::path> SetAside(const TempDevice& device) {
  std::vector<fs::path> found;
  for (auto& e : fs::directory_iterator(fs::path(device.StorePath()).parent_path()))
    if (e.path().filename().string().rfind("score.udb.damaged-", 0) == 0) found.push_back(e.path());
  return found;
}

TEST(Recovery, ADamagedFileIsSetAsideAndAFreshDatabaseKeepsTheReadableAccount) {
  struct Case {
    const char* what;
    std::string bytes;
    const char16_t* user;  // expected after the open
    const char* event;
  };
  const Case cases[] = {
      {"garbage around a whole account record", "junk" + AccountBytes(u"bob", u"pa+ss") + "more junk", u"bob",
       "the account kept"},
      {"garbage only", "not a store at all", u"", "the account was lost"},
      {"an account record cut short", AccountBytes(u"bob", u"pw").substr(0, 100), u"", "the account was lost"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDevice device;
    std::ofstream(device.StorePath(), std::ios::binary) << c.bytes;
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(TallyoGetLastError(), 0);
    ce::WCHAR user[255] = {};
    uint32_t sections = 9;
    TallyoGetDatabaseInfo(db, user, nullptr, &sections);
    EXPECT_EQ(std::u16string(user), c.user);
    EXPECT_EQ(sections, 0u);
    TallyoCloseDatabase(db);

    auto aside = SetAside(device);
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream in(aside[0], std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), c.bytes);  // never changed, never deleted
    auto events = tallyo::ReadDatabaseEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(c.event), std::string::npos) << events[0];
    EXPECT_NE(events[0].find(aside[0].filename().string()), std::string::npos) << events[0];

    // The fresh database is a working one: the next open needs no recovery.
    db = TallyoOpenDatabase(u"score", 0, nullptr);
    EXPECT_NE(db, nullptr);
    TallyoCloseDatabase(db);
    EXPECT_EQ(SetAside(device).size(), 1u);
  }
}

TEST(Recovery, ASalvagedAccountNeedsBothStringsTerminatedWithinTheirFields) {
  tallyo::AccountRecord a;
  std::string record = AccountBytes(u"bob", u"pw");
  EXPECT_TRUE(tallyo::SalvageAccount(record, &a));
  EXPECT_EQ(a.password, u"pw");
  std::string unterminated = record;
  for (size_t i = 7; i < 7 + 510; ++i) unterminated[i] = 'a';
  EXPECT_FALSE(tallyo::SalvageAccount(unterminated, &a));
  EXPECT_FALSE(tallyo::SalvageAccount("SDBINFO", &a));
}

// The open's check reads what the layout fixes, not bytes nobody reads: a
// header with something after its description's terminator, as another
// writer may leave it, is a sound database.
TEST(Recovery, BytesAfterADescriptionsTerminatorAreNoDamage) {
  TempDevice device;
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoCloseSection(db, TallyoOpenSection(db, 112, 1, u"Teeline2", 4, u"http://x/T.asp"));
  tallyo::SectionHeader header{4, 0, 1, u"http://x/T.asp"};
  tallyo::Bytes value = tallyo::EncodeSectionHeader(header);
  value[12 + 2 * 15 + 6] = 'x';
  ASSERT_TRUE(tallyo::KvStoreValue(db->store, tallyo::SectionKey(112), value, tallyo::KvStoreMode::kReplace));
  TallyoCloseDatabase(db);
  db = TallyoOpenDatabase(u"score", 0, nullptr);
  ASSERT_NE(db, nullptr);
  TallyoCloseDatabase(db);
  EXPECT_TRUE(SetAside(device).empty());
  EXPECT_TRUE(tallyo::ReadDatabaseEvents().empty());
}

constexpr uint16_t kBig = 7;

// A section of large items, so that each new one needs room in the file,
// holding item 1 (all bytes 0x11); returns an item's worth of those bytes.
std::vector<uint8_t> MakeBigSection() {
  std::vector<uint8_t> data(2000, 0x11);
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSection s = TallyoOpenSection(db, kBig, 1, u"Big", uint16_t(data.size()), u"http://127.0.0.1/Big.asp");
  EXPECT_EQ(TallyoInsertItem(s, 1, data.data(), 0), 1);
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);
  return data;
}

// A change that fails for another reason than room (here the store's file
// can no longer be written through its descriptor) is treated as damage: the
// file is set aside, a fresh database holds what it held, and the change
// goes into the fresh one.
TEST(Recovery, AChangeThatCannotBeWrittenMovesToAFreshDatabase) {
  TempDevice device;
  std::vector<uint8_t> data = MakeBigSection();
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSection s = TallyoOpenSection(db, kBig, 0, u"Big", 0, u"");
  // The store's descriptor becomes a read-only one on the same file.
  std::string store = fs::canonical(device.StorePath());
  int read_only = open(store.c_str(), O_RDONLY);
  for (auto& e : fs::directory_iterator("/proc/self/fd")) {
    std::error_code ignored;
    if (fs::read_symlink(e.path(), ignored) == store && std::stoi(e.path().filename()) != read_only)
      dup2(read_only, std::stoi(e.path().filename()));
  }
  close(read_only);
  data[0] = 0x22;
  int stored = 0;
  uint32_t last = 1;
  while (last < 10 && SetAside(device).empty()) stored = TallyoInsertItem(s, ++last, data.data(), 0);
  EXPECT_EQ(stored, 1);
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);

  ASSERT_EQ(SetAside(device).size(), 1u);
  auto events = tallyo::ReadDatabaseEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_NE(events[0].find("1 section"), std::string::npos) << events[0];
  db = TallyoOpenDatabase(u"score", 0, nullptr);
  s = TallyoOpenSection(db, kBig, 0, u"Big", 0, u"");
  ASSERT_NE(s, nullptr);
  std::vector<uint8_t> read(data.size());
  EXPECT_EQ(TallyoGetItemData(s, 1, read.data(), nullptr), 1);
  EXPECT_EQ(read[0], 0x11);
  EXPECT_EQ(TallyoGetItemData(s, last, read.data(), nullptr), 1);  // the change that met the failure
  EXPECT_EQ(read[0], 0x22);
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);
}

// A disk that is full (here: a file that may grow no more) is reported as
// such by the change that met it, and changes nothing: no file set aside,
// no event, the database as it was.
TEST(Recovery, AFullDiskIsReportedAndChangesNothing) {
  TempDevice device;
  std::vector<uint8_t> data = MakeBigSection();
  pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    TallyoSection s = TallyoOpenSection(db, kBig, 0, u"Big", 0, u"");
    rlimit limit{rlim_t(fs::file_size(device.StorePath())), RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &limit);
    data[0] = 0x22;
    int stored = 1;
    for (uint32_t id = 2; id < 6 && stored; ++id) stored = TallyoInsertItem(s, id, data.data(), 0);
    int code = TallyoGetLastError();
    TallyoCloseSection(db, s);
    TallyoCloseDatabase(db);
    _exit(stored == 0 && code == TALLYO_DISK_FULL ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the change did not fail as a full disk";

  EXPECT_TRUE(SetAside(device).empty());
  EXPECT_TRUE(tallyo::ReadDatabaseEvents().empty());
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  ASSERT_NE(db, nullptr);
  TallyoSection s = TallyoOpenSection(db, kBig, 0, u"Big", 0, u"");
  ASSERT_NE(s, nullptr);
  std::vector<uint8_t> read(data.size());
  EXPECT_EQ(TallyoGetItemData(s, 1, read.data(), nullptr), 1);
  EXPECT_EQ(read[0], 0x11);
  uint32_t count = 0;
  TallyoGetSectionInfo(db, kBig, nullptr, nullptr, &count);
  EXPECT_EQ(count, 1u);
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);
  EXPECT_TRUE(SetAside(device).empty());
}

}  // namespace
