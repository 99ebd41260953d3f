// A damaged score database wherever the damage is: cut short, a damaged
// bucket, a damaged hash directory, random bytes. The next open sets the
// file aside untouched, starts a fresh database with the account and every
// item that could still be read (each with the data it had), records the
// event, and a result stored afterwards is listed and sent.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "scorelib/store/database_events.h"
#include "tests/scorelib/support/fake_score_server.h"
#include "tests/scorelib/support/score_items.h"
#include "tests/scorelib/support/temp_device.h"

namespace fs = std::filesystem;

namespace {

using namespace tallyo_test;

constexpr int kItems = 40;
constexpr uint32_t kNewResult = 0x40000100;

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

uint64_t U64At(const std::string& bytes, size_t at) {
  uint64_t v = 0;
  if (at + 8 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 8);
  return v;
}
uint32_t U32At(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  if (at + 4 <= bytes.size()) std::memcpy(&v, bytes.data() + at, 4);
  return v;
}

// The store file's header: magic, block size, the directory's offset and
// size; the directory is an array of 8-byte bucket offsets.
size_t DirectoryAt(const std::string& b) { return size_t(U64At(b, 8)); }
size_t DirectorySize(const std::string& b) { return U32At(b, 16); }
size_t FirstBucketAt(const std::string& b) { return size_t(U64At(b, DirectoryAt(b))); }

void Overwrite(std::string* bytes, size_t at, size_t length, char with) {
  for (size_t i = at; i < at + length && i < bytes->size(); ++i) (*bytes)[i] = with;
}

struct Damage {
  std::string what;
  std::string (*apply)(std::string bytes);
  bool items_salvaged;  // some items are still readable
};

std::string RandomBytes(std::string bytes, unsigned seed) {
  std::mt19937 random(seed);
  // A few small damages past the header, as a bad sector or a torn write.
  for (int i = 0; i < 4; ++i) {
    size_t at = 64 + random() % (bytes.size() - 64);
    for (size_t j = at; j < at + 8 && j < bytes.size(); ++j) bytes[j] = char(random());
  }
  return bytes;
}

class DamagedDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    server_.SetAnswer([](const SeenRequest& r) {
      return r.Verb() == "GETINFO" ? "OK" + Hex({0}) : r.Verb() == "SEND" ? std::string("OK") : "OK" + Hex({0, 4});
    });
    server_.Start();
  }

  // The database as it was: the account, the game's section and its items.
  void Fill() {
    SeedAccount(u"bob", u"pw");
    SeedSection(server_.Url("/Teeline2.asp"));
    for (int i = 1; i <= kItems; ++i) PutItem(0x40000000u + i, 1000 + i, 1, 7000 + i);
  }

  static std::vector<fs::path> SetAside(const TempDevice& device) {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(fs::path(device.StorePath()).parent_path()))
      if (e.path().filename().string().rfind("score.udb.damaged-", 0) == 0) found.push_back(e.path());
    return found;
  }

  std::vector<uint32_t> ListedIds() {
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    TallyoSection s = TallyoOpenSection(db, kSection, 0, u"Teeline2", 0, u"");
    uint32_t count = 0;
    TallyoGetSectionInfo(db, kSection, nullptr, nullptr, &count);
    uint32_t* ids = TallyoGetAllItemID(s, nullptr);
    std::vector<uint32_t> out(ids, ids + (ids ? count : 0));
    std::free(ids);
    TallyoCloseSection(db, s);
    TallyoCloseDatabase(db);
    return out;
  }

  std::u16string User() {
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    ce::WCHAR user[255] = {};
    TallyoGetDatabaseInfo(db, user, nullptr, nullptr);
    TallyoCloseDatabase(db);
    return user;
  }

  // After any damage: every listed id is an item (with the data it had,
  // where the damage did not land in the data itself), and a new result is
  // listed and sent.
  void ExpectUsable(bool data_intact) {
    for (uint32_t id : ListedIds()) {
      Item item = GetItem(id);
      ASSERT_TRUE(item.found) << std::hex << id;
      if (data_intact) {
        EXPECT_EQ(item.value, 7000 + (id - 0x40000000u)) << std::hex << id;
      }
    }
    if (User().empty()) SeedAccount(u"bob", u"pw");  // as the player would set it up again
    SeedSection(server_.Url("/Teeline2.asp"));       // as the game does: made when missing
    PutItem(kNewResult, 5000, 0, 99);
    std::vector<uint32_t> listed = ListedIds();
    EXPECT_NE(std::find(listed.begin(), listed.end(), kNewResult), listed.end());
    server_.Forget();
    ASSERT_EQ(TallyoSync(0, kSection), 0);
    bool sent = false;
    for (const SeenRequest& r : server_.Seen())
      if (r.Verb() == "SEND") {
        std::vector<uint32_t> ids = IdsIn(r.body, true);
        sent = sent || std::find(ids.begin(), ids.end(), kNewResult) != ids.end();
      }
    EXPECT_TRUE(sent);
    EXPECT_EQ(GetItem(kNewResult).flags, 1u);
  }

  FakeScoreServer server_;
};

TEST_F(DamagedDatabase, DamageAnywhereIsSetAsideSalvagedRecordedAndNewResultsAreSent) {
  const Damage damages[] = {
      // The section header is rewritten with every new item, so it sits at
      // the end: its items are read but have no section to go to.
      {"cut to half its length", [](std::string b) { return b.substr(0, b.size() / 2); }, false},
      {"a damaged bucket",
       [](std::string b) {
         Overwrite(&b, FirstBucketAt(b), 64, '\xA5');
         return b;
       },
       true},
      {"a damaged hash directory",
       [](std::string b) {
         Overwrite(&b, DirectoryAt(b), DirectorySize(b), '\x5A');
         return b;
       },
       true},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    TempDevice device;  // each case on a fresh handheld
    Fill();
    std::string damaged = d.apply(ReadBytes(device.StorePath()));
    WriteBytes(device.StorePath(), damaged);

    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(TallyoGetLastError(), TALLYO_OPENED);
    TallyoCloseDatabase(db);
    std::vector<fs::path> aside = SetAside(device);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);  // kept as it was
    std::vector<std::string> events = tallyo::ReadDatabaseEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(aside[0].filename().string()), std::string::npos) << events[0];
    EXPECT_NE(events[0].find("the account kept"), std::string::npos) << events[0];
    EXPECT_EQ(User(), u"bob");
    if (d.items_salvaged) {
      EXPECT_EQ(ListedIds().size(), size_t(kItems)) << events[0];
    } else {
      EXPECT_NE(events[0].find("0 sections and 0 items"), std::string::npos) << events[0];
    }
    ExpectUsable(true);
    std::cout << d.what << ": " << events[0] << "\n";
  }
}

// Small random damages: either they hit what is never read (everything is
// still there, nothing set aside) or they are found as above. Never a crash,
// never a listed id without its item, and new results always go.
TEST_F(DamagedDatabase, RandomSmallDamagesAreFoundOrHarmless) {
  int found = 0;
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempDevice device;
    Fill();
    WriteBytes(device.StorePath(), RandomBytes(ReadBytes(device.StorePath()), seed));
    std::vector<uint32_t> listed = ListedIds();
    bool set_aside = !SetAside(device).empty();
    found += set_aside;
    if (!set_aside) {
      EXPECT_EQ(listed.size(), size_t(kItems));  // nothing vanished unnoticed
    }
    EXPECT_EQ(tallyo::ReadDatabaseEvents().size(), set_aside ? 1u : 0u);
    ExpectUsable(false);
  }
  std::cout << found << " of 12 random damages were found\n";
}

}  // namespace
