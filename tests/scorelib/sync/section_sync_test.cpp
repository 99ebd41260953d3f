// A section synchronisation against a real HTTP server on loopback: the
// exact request bodies, the send and receive decision per item kind and
// time, marking, and the result codes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "scorelib/store/tallyo_time.h"
#include "tests/scorelib/support/fake_score_server.h"
#include "tests/scorelib/support/score_items.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

using namespace tallyo_test;

const uint32_t T0 = tallyo::PackTallyoTime({2026, 1, 1, 12, 0, 0});

template <size_t N>
std::string WithNul(const char (&text)[N]) {
  return std::string(text, N);
}

std::vector<uint32_t> Sorted(std::vector<uint32_t> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class SectionSync : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedAccount(u"bob", u"pw+1");
    SeedSection(server.Url("/Teeline2.asp"));
  }
  void Serve(std::string info, std::string send, std::string receive) {
    server.SetAnswer([=](const SeenRequest& r) {
      std::string verb = r.Verb();
      return verb == "GETINFO" ? info : verb == "SEND" ? send : receive;
    });
    server.Start();
  }
  std::vector<std::string> Verbs() {
    std::vector<std::string> verbs;
    for (const SeenRequest& r : server.Seen()) verbs.push_back(r.Verb());
    return verbs;
  }

  TempDevice device;
  FakeScoreServer server;
};

TEST_F(SectionSync, RequestBodiesAreExact) {
  PutItem(0x40000001, T0, 0, 0xddccbbaa);
  Serve("OK" + Hex({1, 0x60000002, T0}), "OK", "OK" + Hex({0, 0}));
  ASSERT_EQ(TallyoSync(0, kSection), 0);
  auto seen = server.Seen();
  ASSERT_EQ(seen.size(), 3u);
  for (const SeenRequest& r : seen) {
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/Teeline2.asp");
    EXPECT_EQ(r.content_type, "application/x-www-form-urlencoded");
    EXPECT_EQ(r.accept.rfind("image/gif, image/x-xbitmap", 0), 0u);
  }
  // GETINFO goes without a terminator; SEND and RECEIVE end in one NUL.
  EXPECT_EQ(seen[0].body, "verb=GETINFO&user=bob&password=pw+1");
  EXPECT_EQ(seen[1].body, "verb=SEND&user=bob&password=pw+1&param=" + Hex({1, 4, 0x40000001, T0}) + "aabbccdd" + '\0');
  EXPECT_EQ(seen[2].body, "verb=RECEIVE&user=bob&password=pw+1&param=" + Hex({1, 0x60000002}) + '\0');
}

TEST_F(SectionSync, EachKindIsSentOrRequestedByItsRule) {
  PutItem(0x20000001, T0, 0, 1);  // kind 1: never sent
  PutItem(0x40000001, T0, 0, 2);  // kind 2, not yet synced: sent
  PutItem(0x40000002, T0, 1, 3);  // kind 2, synced: not sent
  PutItem(0x00000001, T0, 1, 4);  // kind 0, same time on the server: nothing
  PutItem(0x00000002, T0, 1, 5);  // kind 0, server newer: requested
  PutItem(0x00000003, T0, 1, 6);  // kind 0, local newer: sent
  PutItem(0x00000004, T0, 0, 7);  // kind 0, server lacks it: sent
  PutItem(0x60000001, T0, 1, 8);  // kind 3, local newer: neither
  std::string info =
      "OK" + Hex({5, 0x00000001, T0, 0x00000002, T0 + 1, 0x00000003, T0 - 1, 0x60000001, T0 - 1, 0x60000002, T0 + 5});
  std::string receive = "OK" + Hex({2, 4, 0x00000002, T0 + 1, 50, 0x60000002, T0 + 5, 90});
  Serve(info, "OK", receive);
  ASSERT_EQ(TallyoSync(0, kSection), 0);
  auto seen = server.Seen();
  ASSERT_EQ(Verbs(), (std::vector<std::string>{"GETINFO", "SEND", "RECEIVE"}));
  EXPECT_EQ(Sorted(IdsIn(seen[1].body, true)), (std::vector<uint32_t>{3, 4, 0x40000001}));
  EXPECT_EQ(Sorted(IdsIn(seen[2].body, false)), (std::vector<uint32_t>{2, 0x60000002}));
  // "OK" marks exactly the sent items; received items carry the server's time.
  for (uint32_t id : {3u, 4u, 0x40000001u}) EXPECT_EQ(GetItem(id).flags, 1u) << id;
  EXPECT_EQ(GetItem(0x20000001).flags, 0u);
  Item got = GetItem(0x00000002);
  EXPECT_EQ(got.time, T0 + 1);
  EXPECT_EQ(got.value, 50u);
  EXPECT_EQ(GetItem(0x60000002).flags, 1u);
  EXPECT_EQ(GetItem(0x60000002).value, 90u);

  // Next run, the server lists what it now holds: nothing to send, an empty RECEIVE.
  server.Forget();
  server.SetAnswer([&](const SeenRequest& r) {
    return r.Verb() == "GETINFO" ? "OK" + Hex({2, 0x00000002, T0 + 1, 0x60000002, T0 + 5}) : "OK" + Hex({0, 4});
  });
  ASSERT_EQ(TallyoSync(0, kSection), 0);
  ASSERT_EQ(Verbs(), (std::vector<std::string>{"GETINFO", "RECEIVE"}));
  EXPECT_EQ(server.Seen()[1].body, WithNul("verb=RECEIVE&user=bob&password=pw+1&param=00000000"));
}

TEST_F(SectionSync, FailureCodesLeaveItemsAsTheyWere) {
  struct Case {
    std::string info, send, receive;
    int code;
    uint32_t flags_after;  // of the one item to send
  };
  const std::string none = "OK" + Hex({0});
  const Case cases[] = {
      {"ERbad user", "OK", "", -3, 0},
      {"OK" + Hex({2, 1, 1}), "OK", "", -3, 0},  // count beyond the entries
      {"OK0", "OK", "", -3, 0},                  // odd digits
      {"OK" + Hex({1}) + "0100000g" + Hex({1}), "OK", "", -3, 0},
      {none, "ERno", "", -3, 0},
      {none, "maybe", "", -1, 0},
      {none, "OK", "ERno", -3, 1},                                             // a failed RECEIVE keeps the SEND marks
      {none, "OK", "OK" + Hex({1, 5, 0x60000009, T0}) + "0102030405", -3, 1},  // other item size
      {none, "OK", "OK" + Hex({2, 4, 0x60000009, T0}) + "01020304", -3, 1},    // count beyond the items
  };
  server.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.info + " / " + c.send + " / " + c.receive);
    PutItem(0x40000001, T0, 0, 2);
    server.SetAnswer([&](const SeenRequest& r) {
      std::string verb = r.Verb();
      return verb == "GETINFO" ? c.info : verb == "SEND" ? c.send : c.receive;
    });
    EXPECT_EQ(TallyoSync(0, kSection), c.code);
    EXPECT_EQ(GetItem(0x40000001).flags, c.flags_after);
    EXPECT_FALSE(GetItem(0x60000009).found);
  }
}

// RECEIVE may bring back what was asked for and the server's own rankings;
// an answer with anything else is refused whole and the database stays as
// it was, the items it did ask for included.
TEST_F(SectionSync, ReceiveAnswerWithUnrequestedItemsIsRefusedAndChangesNothing) {
  struct Case {
    const char* what;
    std::string receive;
    int code;
  };
  const Case cases[] = {
      {"the round total too", "OK" + Hex({2, 4, 0x00000002, T0 + 1, 50, 0x40000001, T0, 99}), -3},
      {"a local-only item", "OK" + Hex({1, 4, 0x20000001, T0, 99}), -3},
      {"a two-way id not asked for", "OK" + Hex({1, 4, 0x00000005, T0, 99}), -3},
      {"the asked id and a ranking", "OK" + Hex({2, 4, 0x00000002, T0 + 1, 50, 0x60000007, T0, 70}), 0},  // last
  };
  server.Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutItem(0x40000001, T0, 1, 2);  // the round total, already sent
    PutItem(0x20000001, T0, 0, 1);
    PutItem(0x00000002, T0, 1, 5);  // older here: asked for
    server.SetAnswer([&](const SeenRequest& r) {
      return r.Verb() == "GETINFO" ? "OK" + Hex({1, 0x00000002, T0 + 1}) : c.receive;
    });
    EXPECT_EQ(TallyoSync(0, kSection), c.code);
    bool stored = c.code == 0;
    EXPECT_EQ(GetItem(0x00000002).value, stored ? 50u : 5u);
    EXPECT_EQ(GetItem(0x60000007).found, stored);
    EXPECT_EQ(GetItem(0x40000001).value, 2u);
    EXPECT_EQ(GetItem(0x20000001).value, 1u);
    EXPECT_FALSE(GetItem(0x00000005).found);
  }
}

TEST_F(SectionSync, UnusableAccountOrSectionSendsNothing) {
  server.Start();
  SeedSection("", 113);
  EXPECT_EQ(TallyoSync(0, 113), -4);  // empty description
  EXPECT_EQ(TallyoSync(0, 114), -4);  // no such section
  SeedAccount(u"bob", u"");
  EXPECT_EQ(TallyoSync(0, kSection), -4);
  EXPECT_TRUE(server.Seen().empty());
}

TEST_F(SectionSync, NoServerIsNoAnswer) {
  server.Start();
  server.Stop();  // nothing listens on the section's port any more
  EXPECT_EQ(TallyoSync(0, kSection), -3);
}

// A synchronisation killed after the server took SEND, before the items were
// marked: nothing is lost, the items simply go again.
TEST_F(SectionSync, KilledAfterSendLosesNothing) {
  PutItem(0x40000001, T0, 0, 2);
  PutItem(0x00000004, T0, 0, 7);
  int go[2];
  ASSERT_EQ(pipe(go), 0);
  pid_t child = fork();  // before the server's thread exists
  if (child == 0) {
    close(go[1]);
    char c;
    (void)!read(go[0], &c, 1);
    TallyoSync(0, kSection);
    _exit(0);
  }
  close(go[0]);
  server.SetAnswer([&](const SeenRequest& r) {
    if (r.Verb() == "SEND") kill(child, SIGKILL);
    return r.Verb() == "GETINFO" ? "OK" + Hex({0}) : std::string("OK");
  });
  server.Start();
  (void)!write(go[1], "g", 1);
  close(go[1]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(GetItem(0x40000001).flags, 0u);
  EXPECT_EQ(GetItem(0x00000004).value, 7u);
  server.Forget();
  server.SetAnswer([](const SeenRequest& r) { return r.Verb() == "RECEIVE" ? "OK" + Hex({0, 4}) : "OK" + Hex({0}); });
  ASSERT_EQ(TallyoSync(0, kSection), 0);
  ASSERT_EQ(server.Seen().size(), 3u);
  EXPECT_EQ(Sorted(IdsIn(server.Seen()[1].body, true)), (std::vector<uint32_t>{4, 0x40000001}));
  EXPECT_EQ(GetItem(0x40000001).flags, 1u);
}

// An item the game replaced while SEND was on its way keeps its mark clear.
TEST_F(SectionSync, ItemChangedDuringSendIsNotMarked) {
  PutItem(0x40000001, T0, 0, 2);
  server.SetAnswer([](const SeenRequest& r) {
    if (r.Verb() == "SEND") PutItem(0x40000001, T0 + 1, 0, 3);
    return r.Verb() == "RECEIVE" ? "OK" + Hex({0, 4}) : "OK" + Hex({0});
  });
  server.Start();
  ASSERT_EQ(TallyoSync(0, kSection), 0);
  Item after = GetItem(0x40000001);
  EXPECT_EQ(after.value, 3u);
  EXPECT_EQ(after.flags, 0u);
}

}  // namespace
