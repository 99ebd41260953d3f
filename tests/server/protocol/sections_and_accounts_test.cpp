// What a stranger on the open internet can and cannot do: make sections,
// keep a session after signing out, take a look-alike name, make accounts
// without end; and a SEND repeated after a lost answer stores nothing twice
// (SQLite, or PostgreSQL under the wrapper).
#include "server/service/score_service.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

class Strangers : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    if (!IsSkipped()) AddAccount("ann", "secret");
  }
  httplib::Result SignUp(httplib::Client& client, const std::string& user) {
    return client.Post("/signup", "user=" + user + "&password=abcd&again=abcd", "application/x-www-form-urlencoded");
  }
};

TEST_F(Strangers, OnlyTheConfiguredGamesHaveSectionsAndNothingElseIsCreated) {
  struct Case {
    const char *path, *script;
  } cases[] = {{"/Junk0.asp", "Junk0"}, {"/Junk0", "Junk0"}, {"/teeline2.asp", "teeline2"}};
  for (const Case& c : cases)
    EXPECT_EQ(Post(c.path, "verb=GETINFO&user=ann&password=secret"),
              std::string("ER") + server::kNoSuchGame + "\"" + c.script + "\".")
        << c.path;
  std::vector<server::SectionInfo> sections = server_.service()->store()->Sections();
  ASSERT_EQ(sections.size(), 1u);
  EXPECT_EQ(sections[0].script, "Teeline2");
  EXPECT_EQ(Get("/").find("Junk0"), std::string::npos);
  EXPECT_EQ(Post("/Teeline2.asp", "verb=GETINFO&user=ann&password=secret").substr(0, 2), "OK");
}

TEST_F(Strangers, SigningOutEndsTheSessionOnTheServer) {
  httplib::Client client("127.0.0.1", server_.port());
  auto in = client.Post("/signin", "user=ann&password=secret&section=Teeline2", "application/x-www-form-urlencoded");
  ASSERT_TRUE(in);
  std::string cookie = in->get_header_value("Set-Cookie");
  cookie = cookie.substr(0, cookie.find(';'));
  ASSERT_EQ(cookie.rfind("tallyo_session=", 0), 0u) << cookie;
  httplib::Headers with_cookie = {{"Cookie", cookie}};
  auto page = client.Get("/leaderboard/Teeline2", with_cookie);
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find("Signed in as"), std::string::npos);
  ASSERT_TRUE(client.Get("/signout", with_cookie));
  page = client.Get("/leaderboard/Teeline2", with_cookie);  // the old cookie, kept by a thief
  ASSERT_TRUE(page);
  EXPECT_EQ(page->body.find("Signed in as"), std::string::npos);
}

TEST_F(Strangers, ExpiredSessionsArePurged) {
  server::ScoreStore* store = server_.service()->store();
  server::Account ann, found;
  ASSERT_TRUE(store->FindAccount("ann", &ann));
  ASSERT_TRUE(store->AddSession("old", ann.id, /*expires=*/100, /*now=*/50));
  ASSERT_TRUE(store->SessionAccount("old", 60, &found));
  // An hour and more later a new session purges what expired by then.
  ASSERT_TRUE(store->AddSession("new", ann.id, 100000, 50 + 3600));
  EXPECT_FALSE(store->SessionAccount("old", 60, &found));  // gone, not merely expired
  EXPECT_TRUE(store->SessionAccount("new", 3650, &found));
}

TEST_F(Strangers, AFailedSignInSaysSo) {
  httplib::Client client("127.0.0.1", server_.port());
  client.set_follow_location(true);
  auto page = client.Post("/signin", "user=ann&password=wrong&section=Teeline2", "application/x-www-form-urlencoded");
  ASSERT_TRUE(page);
  EXPECT_NE(page->body.find(server::kBadAccount), std::string::npos) << page->body;
}

TEST_F(Strangers, LookAlikeNamesAreRefused) {
  httplib::Client client("127.0.0.1", server_.port());
  struct Case {
    const char* name;
    const char* why;
  } cases[] = {
      {"ANN", "is taken"},                      // another case of "ann"
      {"%C3%81nn", ""},                          // "Ánn": another letter, a new name
      {"%C3%A1NN", "is taken"},                  // "áNN": "Ánn" again
      {"%C2%A0bob", "no invisible characters"},  // a leading no-break space
      {"b%C2%ADob", "no invisible characters"},  // a soft hyphen inside
      {"bob+", "begin or end with a space"},     // "bob " (a trailing space)
      {"b%01ob", "only printable"},
  };
  for (const Case& c : cases) {
    auto made = SignUp(client, c.name);
    ASSERT_TRUE(made) << c.name;
    if (*c.why)
      EXPECT_NE(made->body.find(c.why), std::string::npos) << c.name << ": " << made->body;
    else
      EXPECT_NE(made->body.find("is ready"), std::string::npos) << c.name << ": " << made->body;
  }
}

TEST_F(Strangers, OneAddressMakesOnlyAFewAccountsAnHour) {
  httplib::Client client("127.0.0.1", server_.port());
  for (int i = 0; i < 5; ++i) {
    auto made = SignUp(client, "new" + std::to_string(i));
    ASSERT_TRUE(made);
    EXPECT_NE(made->body.find("is ready"), std::string::npos) << i;
  }
  auto refused = SignUp(client, "new5");
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->body.find("Too many accounts"), std::string::npos) << refused->body;
}

TEST_F(Strangers, ASendRepeatedAfterALostAnswerStoresNothingTwice) {
  // Two rounds (the same id, another time) and a statistic.
  std::string round71 = Hex({0x40001010, 0x10000000}) + HexBytes(GameItem(71));
  std::string round68 = Hex({0x40001010, 0x10000100}) + HexBytes(GameItem(68));
  std::string stat = Hex({0x40002110, 0x10000000}) + HexBytes(GameItem(4500));
  ASSERT_EQ(Sync("SEND", "ann", "secret", Hex({2, 30}) + round71 + stat), "OK");
  std::string info = Sync("GETINFO", "ann", "secret", "", false);
  ASSERT_EQ(Sync("SEND", "ann", "secret", Hex({2, 30}) + round71 + stat), "OK");
  EXPECT_EQ(Sync("GETINFO", "ann", "secret", "", false), info);  // no ranking moved
  ASSERT_EQ(Sync("SEND", "ann", "secret", Hex({1, 30}) + round68), "OK");
  ASSERT_EQ(Sync("SEND", "ann", "secret", Hex({2, 30}) + round68 + round68), "OK");
  server::Account ann;
  server::SectionInfo section;
  ASSERT_TRUE(server_.service()->store()->FindAccount("ann", &ann));
  ASSERT_TRUE(server_.service()->store()->FindSection("Teeline2", 0, &section));
  std::vector<server::StoredResult> stored = server_.service()->store()->RecentResults(ann.id, section.id, 100);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[0].time, 0x10000100u);
  EXPECT_EQ(stored[1].id, 0x40002110u);
  EXPECT_EQ(stored[2].time, 0x10000000u);
  // The same result with changed data replaces the old one.
  ASSERT_EQ(Sync("SEND", "ann", "secret", Hex({1, 30}) + Hex({0x40002110, 0x10000000}) + HexBytes(GameItem(4600))),
            "OK");
  stored = server_.service()->store()->RecentResults(ann.id, section.id, 100);
  ASSERT_EQ(stored.size(), 3u);
  EXPECT_EQ(stored[1].data, GameItem(4600));
}

}  // namespace
}  // namespace server_test
