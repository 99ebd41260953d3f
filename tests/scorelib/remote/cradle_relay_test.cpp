// The cradle run end to end over a socketpair: the handheld library on one
// end, a small desktop loop on the other that performs each relayed request
// against a loopback server, as the desktop companion does.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "scorelib/store/tallyo_time.h"
#include "tests/scorelib/support/fake_score_server.h"
#include "tests/scorelib/support/relay_desktop.h"
#include "tests/scorelib/support/score_items.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

using namespace tallyo_test;

const uint32_t T0 = tallyo::PackTallyoTime({2026, 1, 1, 12, 0, 0});

class CradleRun : public ::testing::Test {
 protected:
  void SetUp() override {
    TempDevice::SetNumber(u"AutoSync", 1);
    SeedAccount(u"bob", u"pw");
    SeedSection(server.Url("/Teeline2.asp"), 112);
    SeedSection(server.Url("/Other.asp"), 113);
    server.SetAnswer([](const SeenRequest& r) {
      std::string verb = r.Verb();
      if (verb == "GETINFO") return "OK" + Hex({1, 0x60003000, T0});
      if (verb == "SEND") return std::string("OK");
      return "OK" + Hex({1, 4, 0x60003000, T0, 77});
    });
    server.Start();
  }

  // Runs SyncWithCradle on one end while the desktop serves the other.
  Desktop Cradle(bool lie_once = false) {
    int fds[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Desktop desktop;
    std::thread desk([&] { desktop.Run(fds[1], lie_once); });
    SocketStream stream{{&kSocketOps}, fds[0]};
    uint8_t input[2] = {0, 0};
    uint32_t out_length = 0;
    uint8_t* out = nullptr;
    EXPECT_EQ(SyncWithCradle(2, input, &out_length, &out, &stream.base), 0);
    ::close(fds[0]);  // the invocation is over: the desktop sees the stream end
    desk.join();
    ::close(fds[1]);
    return desktop;
  }

  TempDevice device;
  FakeScoreServer server;
};

TEST_F(CradleRun, EverySectionSyncsThroughTheDesktop) {
  PutItem(0x40002110, T0, 0, 5, 112);
  PutItem(0x40002110, T0, 0, 6, 113);
  Desktop desktop = Cradle();
  ASSERT_TRUE(desktop.ended);
  EXPECT_EQ(desktop.status, -3);
  // Two sections, each GETINFO, SEND, RECEIVE as URL and body messages.
  ASSERT_EQ(desktop.read.size(), 13u);
  EXPECT_EQ(desktop.read[0].type, 1u);
  EXPECT_EQ(desktop.read[0].payload, server.Url("/Teeline2.asp") + '\0');
  EXPECT_EQ(desktop.read[1].type, 3u);
  // Through the relay GETINFO carries its NUL.
  EXPECT_EQ(server.Seen()[0].body, std::string("verb=GETINFO&user=bob&password=pw") + '\0');
  EXPECT_EQ(server.Seen()[3].path, "/Other.asp");
  for (uint16_t section : {112, 113}) {
    EXPECT_EQ(GetItem(0x40002110, section).flags, 1u);
    Item ranking = GetItem(0x60003000, section);
    EXPECT_EQ(ranking.value, 77u);
    EXPECT_EQ(ranking.time, T0);
  }
}

TEST_F(CradleRun, StatusTellsWhyNothingWasSynced) {
  SeedAccount(u"", u"pw");
  Desktop no_user = Cradle();
  EXPECT_TRUE(no_user.ended);
  EXPECT_EQ(no_user.status, -2);
  EXPECT_EQ(no_user.read.size(), 1u);

  ce::HKEY key = nullptr;
  ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_ALL_ACCESS, &key);
  ce::RegDeleteValueW(key, u"InstDir");
  Desktop no_database = Cradle();
  EXPECT_EQ(no_database.status, -1);

  ce::RegDeleteValueW(key, u"AutoSync");
  ce::RegCloseKey(key);
  Desktop off = Cradle();  // no message at all
  EXPECT_FALSE(off.ended);
  EXPECT_TRUE(off.read.empty());
  EXPECT_TRUE(server.Seen().empty());
}

TEST_F(CradleRun, OverlongRelayMessageIsRefusedAndTheRunEnds) {
  PutItem(0x40002110, T0, 0, 5, 112);
  Desktop desktop = Cradle(/*lie_once=*/true);
  // The first section's GETINFO got the bogus answer; the stream is then out
  // of step, so the second section sends nothing and the run closes.
  ASSERT_TRUE(desktop.ended);
  EXPECT_EQ(desktop.status, -3);
  ASSERT_EQ(desktop.read.size(), 3u);
  EXPECT_EQ(GetItem(0x40002110, 112).flags, 0u);
  EXPECT_TRUE(server.Seen().empty());
}

}  // namespace
