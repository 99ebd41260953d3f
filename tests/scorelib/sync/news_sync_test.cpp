// The news folder against a news server on loopback: fetched, kept,
// renamed back and removed files, and a list that cannot be used.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/ce/file.h"
#include "platform/ce/text.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/sync/news_sync.h"
#include "scorelib/sync/stream_message.h"
#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/fake_score_server.h"
#include "tests/scorelib/support/relay_desktop.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

using namespace tallyo_test;
namespace fs = std::filesystem;

// FILETIME halves of a time in seconds since 1970.
std::string Halves(int64_t unix_seconds) {
  // A FILETIME counts 100-nanosecond ticks since 1601, and 11644473600 is the number of seconds
  // from 1601 to 1970, so the sum is scaled by 10000000. The two 32-bit halves are then printed as
  // signed decimals, which the list accepts as well as unsigned ones.
  uint64_t ft = (static_cast<uint64_t>(unix_seconds) + 11644473600ull) * 10000000ull;
  return std::to_string(static_cast<int32_t>(ft >> 32)) + ";" + std::to_string(static_cast<int32_t>(ft)) + ";";
}

// Builds the answer as "OK", the length of the tail, ";", then the tail "count;records". For
// example, List("a.txt;1;2;", 1) gives the tail "1;a.txt;1;2;" of 12 characters, so the answer is
// "OK12;1;a.txt;1;2;".
std::string List(const std::string& records, int count) {
  std::string tail = std::to_string(count) + ";" + records;
  return "OK" + std::to_string(tail.size()) + ";" + tail;
}

class NewsSync : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sync code reads the server address from the NewsAddress setting, so it is pointed at the
    // loopback server. The folder is the host path behind the device's \Tallyo\News.
    TempDevice::SetString(u"NewsAddress", ce::AnsiToWide(server.Url("")));
    folder = device.Host(u"\\Tallyo") + "/News";
    fs::create_directories(folder);
  }
  // Setting the modification time lets each test choose whether a local file is older than, equal
  // to or newer than the time in the list.
  void Put(const std::string& name, const std::string& text, int64_t unix_seconds) {
    std::ofstream(folder + "/" + name) << text;
    fs::last_write_time(folder + "/" + name, std::chrono::file_clock::from_sys(
                                                 std::chrono::sys_seconds(std::chrono::seconds(unix_seconds))));
  }
  std::string Read(const std::string& name) {
    std::ifstream in(folder + "/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), {});
  }

  TempDevice device;
  FakeScoreServer server;
  std::string folder;
};

// The list holds four names, all dated t. same.txt has an equal time, so it is kept. stale.txt is
// older, so it is fetched. new.txt is absent locally, so it is fetched. mine.txt is newer locally,
// so it is removed. gone.txt and README are unlisted, so they are removed. That is one list
// request plus two GETs, in list order.
TEST_F(NewsSync, FetchesNewerKeepsEqualRemovesTheRest) {
  const int64_t t = 1700000000;
  Put("same.txt", "kept", t);
  Put("stale.txt", "old", t - 100);
  Put("gone.txt", "not listed", t);
  Put("README", "no dot, not listed", t);
  Put("mine.txt", "newer here", t + 100);
  std::string list =
      List("same.txt;" + Halves(t) + "stale.txt;" + Halves(t) + "new.txt;" + Halves(t) + "mine.txt;" + Halves(t), 4);
  server.SetAnswer([&](const SeenRequest& r) { return r.path == "/News.exe" ? list : "body of " + r.path; });
  server.Start();
  ASSERT_EQ(TallyoSyncNewsFiles(), 0);
  auto seen = server.Seen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].body, "verb=GETNEWSFILES");
  EXPECT_EQ(seen[1].method, "GET");
  EXPECT_EQ(seen[1].path, "/News/stale.txt");
  EXPECT_EQ(seen[2].path, "/News/new.txt");
  EXPECT_EQ(Read("same.txt"), "kept");
  EXPECT_EQ(Read("stale.txt"), "body of /News/stale.txt");
  EXPECT_EQ(Read("new.txt"), "body of /News/new.txt");
  EXPECT_FALSE(fs::exists(folder + "/gone.txt"));
  EXPECT_FALSE(fs::exists(folder + "/README"));
  EXPECT_FALSE(fs::exists(folder + "/mine.txt"));  // newer locally: removed, not fetched
  size_t files = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
  EXPECT_EQ(files, 3u);
  // Fetched files carry the list's time: the next run fetches only the
  // file removed above and keeps the others.
  for (const char* name : {"stale.txt", "new.txt"})
    EXPECT_EQ(fs::last_write_time(folder + "/" + name),
              std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(t))))
        << name;
  // Forget clears the recorded requests. With the same list, only the removed mine.txt is missing,
  // so the second run makes the list request and one GET.
  server.Forget();
  ASSERT_EQ(TallyoSyncNewsFiles(), 0);
  ASSERT_EQ(server.Seen().size(), 2u);
  EXPECT_EQ(server.Seen()[1].path, "/News/mine.txt");
  EXPECT_EQ(Read("same.txt"), "kept");
  EXPECT_EQ(Read("stale.txt"), "body of /News/stale.txt");
  EXPECT_EQ(Read("new.txt"), "body of /News/new.txt");
}

TEST_F(NewsSync, BadListsLeaveTheFolderUntouched) {
  Put("a.txt", "a", 1700000000);
  struct Case {
    std::string answer;
    int code;
  };
  // An answer starting with "ER" gives -2, and any other unusable list gives -3. The last case has
  // a correct length from List, but its name holds ".." and a backslash.
  const Case cases[] = {
      {"ERclosed", -2},
      {"XX", -3},
      {"OK99;1;a.txt;1;2;", -3},  // declared length differs
      {"OK10;1;a.txt;1;2", -3},   // last ";" missing
      {List("..\\x;1;2;", 1), -3},
  };
  server.Start();
  for (const Case& c : cases) {
    server.SetAnswer([&](const SeenRequest&) { return c.answer; });
    EXPECT_EQ(TallyoSyncNewsFiles(), c.code) << c.answer;
    EXPECT_EQ(Read("a.txt"), "a");
  }
  server.Stop();
  // Once the server is stopped, no answer arrives at all, and the code returns -1.
  EXPECT_EQ(TallyoSyncNewsFiles(), -1);
}

// The same procedure relayed through the desktop: the list as message 1
// (URL with its NUL) and 3 (the 17 bytes), each file as message 2 and an
// empty message 3.
TEST_F(NewsSync, RelayedThroughTheDesktop) {
  const int64_t t = 1700000000;
  Put("old.txt", "old", t);
  // old.txt matches the list's time, so only new.txt is requested.
  server.SetAnswer([&](const SeenRequest& r) {
    return r.path == "/News.exe" ? List("new.txt;" + Halves(t) + "old.txt;" + Halves(t), 2) : "body of " + r.path;
  });
  server.Start();
  int fds[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
  Desktop desktop;
  // The desktop side reads the relay messages from its end of the socket pair and passes them on
  // to the loopback server.
  std::thread desk([&] { desktop.Run(fds[1], false); });
  SocketStream stream{{&kSocketOps}, fds[0]};
  tallyo::RelayChannel channel{&stream.base};
  EXPECT_EQ(tallyo::SyncNews(tallyo::RelayTransport(&channel)), 0);
  ::close(fds[0]);
  desk.join();
  ::close(fds[1]);

  // Four messages: two for the list, then one GET for new.txt and its empty body message.
  ASSERT_EQ(desktop.read.size(), 4u);
  EXPECT_EQ(desktop.read[0].type, 1u);
  EXPECT_EQ(desktop.read[0].payload, server.Url("/News.exe") + '\0');
  EXPECT_EQ(desktop.read[1].type, 3u);
  EXPECT_EQ(desktop.read[1].payload, "verb=GETNEWSFILES");
  EXPECT_EQ(desktop.read[2].type, 2u);
  EXPECT_EQ(desktop.read[2].payload, server.Url("/News/new.txt") + '\0');
  EXPECT_EQ(desktop.read[3].type, 3u);
  EXPECT_EQ(desktop.read[3].payload, "");
  EXPECT_EQ(Read("new.txt"), "body of /News/new.txt");
  EXPECT_EQ(Read("old.txt"), "old");
}

// The types on the wire, as the desktop's side of the relay reads them.
TEST(RelayMessages, AreNumberedAsTheDesktopReadsThem) {
  EXPECT_EQ(tallyo::kMessagePostUrl, 1u);
  EXPECT_EQ(tallyo::kMessageGetUrl, 2u);
  EXPECT_EQ(tallyo::kMessageBody, 3u);
  EXPECT_EQ(tallyo::kMessageAnswer, 4u);
  EXPECT_EQ(tallyo::kMessageEnd, 5u);
}

}  // namespace
