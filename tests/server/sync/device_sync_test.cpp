// A handheld made with `cedev init` syncs random items to the server with
// `tallyo sync`: the items end up in the database and the rankings on the
// handheld; a second sync sends and fetches nothing again.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

#include "tests/support/shell_command.h"
#include "platform/ce/device.h"
#include "platform/ce/registry.h"
#include "scorelib/tallyo_ce.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

constexpr uint16_t kGameSection = 112;
const std::string kUser = "sam";
const std::string kPassword = "a&b+c= d";  // every character the form would otherwise split at

std::string Tool(const char* name) { return std::string(TEEL_BINARY_DIR) + "/tools/" + name + "/" + name; }

// Runs a device tool; the output is kept for the failure message.
int RunTool(const std::string& command, std::string* output) {
  const teel_test::ShellOutput r = teel_test::Shell("env -u http_proxy -u HTTP_PROXY -u all_proxy timeout 60 " + command);
  *output += r.out;
  return r.code;
}

void EnsureLibraryInstalled() {
  ce::HKEY key = nullptr;
  ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                      nullptr, &key, nullptr);
  ce::DWORD type = 0, size = 0;
  if (ce::RegQueryValueExW(key, u"InstDir", nullptr, &type, nullptr, &size) != ce::ERROR_SUCCESS) {
    std::u16string dir = u"\\Tallyo";
    ce::RegSetValueExW(key, u"InstDir", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(dir.c_str()),
                       static_cast<ce::DWORD>(2 * (dir.size() + 1)));
    std::string host;
    ce::HostPath(u"\\Tallyo\\x", &host);
    std::filesystem::create_directories(std::filesystem::path(host).parent_path());
  }
  ce::RegCloseKey(key);
}

struct DeviceItem {
  bool found = false;
  uint32_t time = 0, flags = 0;
  std::string data;
};

DeviceItem ReadDeviceItem(uint32_t id) {
  DeviceItem item;
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSection s = TallyoOpenSection(db, kGameSection, 0, u"Teeline2", 30, u"");
  uint8_t data[30], header[8];
  if (s && TallyoGetItemData(s, id, data, header)) {
    item.found = true;
    std::memcpy(&item.time, header, 4);
    std::memcpy(&item.flags, header + 4, 4);
    item.data.assign(reinterpret_cast<char*>(data), 30);
  }
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);
  return item;
}

uint32_t U32At(const std::string& data, size_t at) {
  uint32_t v;
  std::memcpy(&v, data.data() + at, 4);
  return v;
}

class DeviceSync : public ServerTest {};

TEST_F(DeviceSync, RandomItemsReachTheServerAndRankingsComeBack) {
  AddAccount(kUser, kPassword);
  TempDir device;
  std::string out;
  ASSERT_EQ(RunTool(Tool("cedev") + " init --device " + device.path, &out), 0) << out;
  ce::SetDeviceRoot(device.path);
  EnsureLibraryInstalled();
  TallyoDatabase created = TallyoOpenDatabase(u"score", 1, nullptr);
  ASSERT_TRUE(created) << "the score database cannot be opened: " << TallyoGetLastError();
  TallyoCloseDatabase(created);
  ASSERT_EQ(
      RunTool(Tool("tallyo") + " --device " + device.path + " set-account '" + kUser + "+" + kPassword + "'", &out), 0)
      << out;

  // The game's section pointing at the server, its seven items with random
  // values, a two-way item and a local one.
  std::mt19937 rng(1234);
  std::string url = server_.Url("/Teeline2.asp");
  std::u16string wide_url(url.begin(), url.end());
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSection s = TallyoOpenSection(db, kGameSection, 1, u"Teeline2", 30, wide_url.c_str());
  ASSERT_TRUE(s);
  uint32_t total = 60 + rng() % 60;
  std::vector<std::pair<uint32_t, uint32_t>> sent = {{0x40001010, total}};
  for (uint32_t k = 0; k < 6; ++k) sent.push_back({0x40002110 + 16 * k, rng() % 100000});
  for (auto [id, value] : sent) ASSERT_TRUE(TallyoInsertItem(s, id, GameItem(value).data(), 1));
  std::string two_way = GameItem(rng());
  ASSERT_TRUE(TallyoInsertItem(s, 0x00000042, two_way.data(), 1));
  ASSERT_TRUE(TallyoInsertItem(s, 0x20000001, GameItem(5).data(), 1));
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);

  out.clear();
  ASSERT_EQ(RunTool(Tool("tallyo") + " --device " + device.path + " sync 112", &out), 0) << out;

  // The server holds the seven results and the two-way item, not the local one.
  server::ScoreStore* store = server_.service()->store();
  server::Account account;
  ASSERT_TRUE(store->FindAccount(kUser, &account));
  server::SectionInfo section;
  ASSERT_TRUE(store->FindSection("Teeline2", 30, &section));
  std::vector<server::StoredResult> results = store->RecentResults(account.id, section.id, 100);
  ASSERT_EQ(results.size(), 7u);
  for (const server::StoredResult& r : results) {
    auto it = std::find_if(sent.begin(), sent.end(), [&](auto& p) { return p.first == r.id; });
    ASSERT_NE(it, sent.end());
    EXPECT_EQ(U32At(r.data, 20), it->second) << std::hex << r.id;
  }
  server::AnswerItem stored;
  ASSERT_TRUE(store->LoadItem(account.id, section.id, 0x42, &stored));
  EXPECT_EQ(stored.data, two_way);
  EXPECT_FALSE(store->LoadItem(account.id, section.id, 0x20000001, &stored));

  // The rankings are on the handheld: first (and only) on course 1 with the
  // round's total, marked as the server's.
  DeviceItem own = ReadDeviceItem(0x60001010);
  ASSERT_TRUE(own.found);
  EXPECT_EQ(own.flags & 1, 1u);
  EXPECT_EQ(U32At(own.data, 0), 1u);
  EXPECT_EQ(U32At(own.data, 4), total);
  EXPECT_STREQ(own.data.c_str() + 16, kUser.c_str());
  DeviceItem best = ReadDeviceItem(0x60001011);
  ASSERT_TRUE(best.found);
  EXPECT_STREQ(best.data.c_str() + 16, kUser.c_str());
  DeviceItem courses = ReadDeviceItem(0x60003000);
  ASSERT_TRUE(courses.found);
  EXPECT_EQ(U32At(courses.data, 0), 1u);
  EXPECT_TRUE(ReadDeviceItem(0x40001010).flags & 1);  // the result is marked sent

  // Nothing goes twice: the results stay seven and the rankings unchanged.
  out.clear();
  ASSERT_EQ(RunTool(Tool("tallyo") + " --device " + device.path + " sync 112", &out), 0) << out;
  EXPECT_EQ(store->RecentResults(account.id, section.id, 100).size(), 7u);
  EXPECT_EQ(ReadDeviceItem(0x60001010).time, own.time);
}

}  // namespace
}  // namespace server_test
