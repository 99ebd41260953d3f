// A damaged database file: set aside under a dated name with its bytes
// intact, a fresh database started, the account kept when its bytes still
// hold it, and the event recorded for `tallyo events`.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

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

// A disk that is full (here: a file that may grow no more) is reported as
// such by the change that met it, and changes nothing: no file set aside,
// no event, the database as it was.
TEST(Recovery, AFullDiskIsReportedAndChangesNothing) {
  TempDevice device;
  constexpr uint16_t kBig = 7;
  std::vector<uint8_t> data(2000, 0x11);
  {
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    TallyoSection s = TallyoOpenSection(db, kBig, 1, u"Big", uint16_t(data.size()), u"http://127.0.0.1/Big.asp");
    ASSERT_EQ(TallyoInsertItem(s, 1, data.data(), 0), 1);
    TallyoCloseSection(db, s);
    TallyoCloseDatabase(db);
  }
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
