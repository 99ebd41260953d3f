// A game's pages as golfers read them, in headless chromium against a real
// server holding a few accounts and their synced rounds: names instead of
// numbers, the player's own game first, charts with a mark a round, 404s,
// and the JSON API giving the numbers the pages show.
#include <httplib.h>

#include "scorelib/store/tallyo_time.h"
#include "server/web/html.h"
#include "tests/server/support/headless_chromium.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

// Item id of a round result in a sync, sent with the round's total as its value.
constexpr uint32_t kRoundItem = 0x40001010;
// Statistic k of a batch is sent under this id plus 16 k, as SendStatistics numbers them, so the
// third value goes to 0x40002130.
constexpr uint32_t kStatisticItem = 0x40002110;  // + 16 k
// An account name that reads as markup; the pages, charts and JSON must keep it as plain text.
const std::string kHostile = "<script>alert(1)</script>";

// Packs noon of the given day in the month all these rounds share, so the rounds differ only by
// day.
uint32_t Day(int day) { return tallyo::PackTallyoTime({2026, 11, day, 12, 0, 0}); }

class GamePages : public ServerTest {
 protected:
  // Names course 0, so the pages must show that name where a generic course label would otherwise
  // go.
  void Configure(server::ServerOptions* options) override {
    options->courses.push_back({0, 72, "Meadowbrook Links"});
  }
  void SetUp() override {
    ServerTest::SetUp();
    // Stops when the base fixture skipped or failed, so no accounts are added to a server that is
    // not running.
    if (IsSkipped() || HasFatalFailure()) return;
    AddAccount("alice", "pwalice");
    AddAccount("bob", "pwbob");
    AddAccount(kHostile, "pwhostile");
    // alice: three rounds on three days, then her statistics as the game
    // sends them after the last (figures times 1000, the count word).
    for (auto [day, total] : {std::pair{3, 74}, {5, 71}, {9, 69}}) SendRound("alice", "pwalice", Day(day), total);
    // Six values in batch order; the second, 245000, is shown as 245 yd, and bob's 260000 puts
    // alice second of two on longest drive.
    SendStatistics("alice", "pwalice", Day(9), {71000, 245000, 2000, 55000, 64000, 3});
    SendRound("bob", "pwbob", Day(4), 80);
    SendStatistics("bob", "pwbob", Day(4), {80000, 260000, 1000, 40000, 50000, 1});
    // The markup-named account sends rounds of 77 and 75 but no statistics, so it ranks on the
    // course only.
    SendRound(kHostile, "pwhostile", Day(6), 77);
    SendRound(kHostile, "pwhostile", Day(7), 75);
    std::string error;
    if (!browser_.Start(profile_.path, &error)) GTEST_SKIP() << "browser test skipped: " << error;
  }
  void SendRound(const std::string& user, const std::string& password, uint32_t time, uint32_t total) {
    // The parameter is a hex header (item count 1, then 30, the item id and its time) followed by
    // the item's bytes; anything but OK from the server fails the test.
    ASSERT_EQ(Sync("SEND", user, password, Hex({1, 30, kRoundItem, time}) + HexBytes(GameItem(total))), "OK");
  }
  void SendStatistics(const std::string& user, const std::string& password, uint32_t time,
                      std::initializer_list<uint32_t> values) {
    // The header's count is the number of values, so one SEND carries the whole batch under one
    // time.
    std::string param = Hex({uint32_t(values.size()), 30});
    uint32_t k = 0;
    for (uint32_t v : values) param += Hex({kStatisticItem + 16 * k++, time}) + HexBytes(GameItem(v));
    ASSERT_EQ(Sync("SEND", user, password, param), "OK");
  }
  void SignIn(const std::string& user, const std::string& password) {
    // Signs in through the form on the leaderboard page, then waits for the greeting that shows
    // the session took.
    ASSERT_TRUE(browser_.Navigate(server_.Url("/leaderboard/Teeline2")));
    ASSERT_TRUE(browser_.WaitForText("Sign in"));
    // JsonString quotes the value, so a name with quotes or markup lands as one script string.
    browser_.Evaluate("document.getElementById('user').value = " + JsonString(user));
    browser_.Evaluate("document.getElementById('password').value = " + JsonString(password));
    browser_.Evaluate("document.getElementById('signin').click()");
    ASSERT_TRUE(browser_.WaitForText("Signed in as " + user)) << browser_.Text();
  }
  int Status(const std::string& path) {
    httplib::Client client("127.0.0.1", server_.port());
    auto res = client.Get(path.c_str());
    // -1 stands for no response at all, which no HTTP status can equal.
    return res ? res->status : -1;
  }
  int Count(const std::string& selector) {
    // The leading 0 keeps an empty result parseable: "" gives 0 and "3" gives 3.
    return std::stoi("0" + browser_.Evaluate("document.querySelectorAll(" + JsonString(selector) + ").length"));
  }
  // A field of the API's answer, fetched and parsed by the page's own JSON.
  std::string Api(const std::string& path, const std::string& expression) {
    // A synchronous request, so the answer is parsed before Evaluate returns; the caller's
    // expression reads it as j.
    return browser_.Evaluate("(() => { const x = new XMLHttpRequest(); x.open('GET', " + JsonString(path) +
                             ", false); x.send(); const j = JSON.parse(x.responseText); return " + expression +
                             "; })()");
  }

  TempDir profile_;
  HeadlessChromium browser_;
};

TEST_F(GamePages, CoursesAndStatisticsCarryTheirNamesAndUnits) {
  ASSERT_TRUE(browser_.Navigate(server_.Url("/leaderboard/Teeline2")));
  ASSERT_TRUE(browser_.WaitForText("Meadowbrook Links")) << browser_.Text();
  std::string text = browser_.Text();
  for (const char* shown : {"Average round", "Longest drive", "Putts per hole", "Greens in regulation",
                            "Fairways hit", "Rounds played", "260 yd", "55 %"})
    EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
  for (const char* gone : {"Course 1", "Statistic 1", "Statistic 5"})
    EXPECT_EQ(text.find(gone), std::string::npos) << gone;
  // Numbers and their headings share one alignment.
  EXPECT_EQ(browser_.Evaluate("getComputedStyle(document.querySelector('table.ranking th.n')).textAlign"), "right");
  // 28 column headings in all across the ranking tables, each marked as a column header.
  EXPECT_EQ(Count("table.ranking th[scope=col]"), 4 * 7);
  EXPECT_EQ(Count("label[for=user]") + Count("label[for=password]"), 2);
}

TEST_F(GamePages, SignedInTheOwnGameComesFirstWithRanksDatesAndCharts) {
  SignIn("alice", "pwalice");
  // The summary stands before the first ranking table.
  EXPECT_EQ(browser_.Evaluate("!!(document.getElementById('your-game').compareDocumentPosition("
                              "document.querySelector('table.ranking')) & Node.DOCUMENT_POSITION_FOLLOWING)"),
            "true");
  // Course row: alice's best 69, first of the three players with rounds (69, 75, 80), on day 9.
  EXPECT_EQ(browser_.Evaluate("document.querySelector('#summary-courses tr[data-key=course-1]').innerText"),
            "Meadowbrook Links\t69\t1 of 3\t2026-11-09");
  EXPECT_EQ(browser_.Evaluate("document.querySelector('#summary-statistics tr[data-key=longest-drive]').innerText"),
            "Longest drive\t245 yd\t2 of 2");
  // The second row holds the day-9 round of 69, the newest of her three.
  EXPECT_EQ(browser_.Evaluate("document.querySelector('#latest-rounds tr:nth-child(2)').innerText"),
            "2026-11-09\tMeadowbrook Links\t69");
  // One mark a round, and par drawn; the spread has a bar per best round
  // total here, and alice's is marked.
  EXPECT_EQ(Count("#rounds-chart .round"), 3);
  EXPECT_EQ(Count("#rounds-chart .par"), 1);
  // Bars run from the best total 69 to the worst best total 80: 80 - 69 + 1 = 12.
  EXPECT_EQ(Count("#spread-1 .bar"), 80 - 69 + 1);
  EXPECT_EQ(browser_.Evaluate("document.querySelector('#spread-1 .bar.mine title').textContent"), "69: 1 player");
  EXPECT_NE(browser_.Evaluate("document.getElementById('rounds-chart-desc').textContent").find("3 rounds"),
            std::string::npos);
  // Exactly one row of the course ranking is marked as the signed-in player's.
  EXPECT_EQ(Count("#course-1 tr.me"), 1);
}

TEST_F(GamePages, UnknownGamesAndPlayersAnswerNotFound) {
  // The known game and player answer 200 first, so the 404s below come from the unknown names
  // alone.
  EXPECT_EQ(Status("/leaderboard/Teeline2"), 200);
  EXPECT_EQ(Status("/Teeline2/player/alice"), 200);
  for (const char* path : {"/leaderboard/Junk0", "/Junk0/player/alice", "/Teeline2/player/nobody", "/nowhere",
                           "/api/Junk0/rankings", "/api/Teeline2/player/nobody"})
    EXPECT_EQ(Status(path), 404) << path;
  ASSERT_TRUE(browser_.Navigate(server_.Url("/Teeline2/player/nobody")));
  EXPECT_TRUE(browser_.WaitForText("No player of that name")) << browser_.Text();
}

TEST_F(GamePages, TheJsonApiGivesTheNumbersThePagesShow) {
  ASSERT_TRUE(browser_.Navigate(server_.Url("/Teeline2/player/alice")));
  ASSERT_TRUE(browser_.WaitForText("alice")) << browser_.Text();
  std::string row = browser_.Evaluate("document.querySelector('#summary-courses tr[data-key=course-1]').innerText");
  // Joins the API's title, value, rank, player count and date with tabs, the same shape as the
  // page row's innerText, so both must read alike.
  EXPECT_EQ(Api("/api/Teeline2/player/alice",
                "[j.standings[0].title, j.standings[0].own.value, j.standings[0].own.rank + ' of ' + "
                "j.standings[0].players, j.standings[0].own.date].join('\\t')"),
            row);
  // Totals come back in the order of days 3, 5 and 9.
  EXPECT_EQ(Api("/api/Teeline2/player/alice", "j.rounds.map(r => r.total).join(' ')"), "74 71 69");
  ASSERT_TRUE(browser_.Navigate(server_.Url("/leaderboard/Teeline2")));
  ASSERT_TRUE(browser_.WaitForText("Meadowbrook Links"));
  std::string page_drives = browser_.Evaluate(
      "[...document.querySelectorAll('#longest-drive table tr')].slice(1).map(r => r.cells[1].innerText + ' ' + "
      "r.cells[2].innerText).join(', ')");
  // bob's 260 leads alice's 245; the third account sent no statistics and is absent.
  EXPECT_EQ(page_drives, "bob 260 yd, alice 245 yd");
  EXPECT_EQ(Api("/api/Teeline2/rankings",
                "j.rankings.find(r => r.key == 'longest-drive').best.map(e => e.name + ' ' + e.value + ' yd')"
                ".join(', ')"),
            page_drives);

  httplib::Client client("127.0.0.1", server_.port());
  auto first = client.Get("/api/Teeline2/rankings");
  ASSERT_TRUE(first);
  // The rankings answer is JSON with a 30 second public cache lifetime.
  EXPECT_EQ(first->get_header_value("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(first->get_header_value("Cache-Control"), "public, max-age=30");
  // Sending back the ETag with no data changed in between must give 304 Not Modified.
  auto again = client.Get("/api/Teeline2/rankings", {{"If-None-Match", first->get_header_value("ETag")}});
  ASSERT_TRUE(again);
  EXPECT_EQ(again->status, 304);
}

TEST_F(GamePages, HostileNamesStayTextInPagesChartsAndJson) {
  ASSERT_TRUE(browser_.Navigate(server_.Url("/Teeline2/player/" + server::PathPart(kHostile))));
  ASSERT_TRUE(browser_.WaitForText(kHostile + " in Teeline2")) << browser_.Text();
  // No script element at all: the name was written as text, not as markup.
  EXPECT_EQ(Count("script"), 0);
  EXPECT_EQ(Count("#rounds-chart .round"), 2);
  EXPECT_EQ(browser_.Evaluate("document.getElementById('rounds-chart-title').textContent"),
            kHostile + ": round totals");
  EXPECT_NE(browser_.Evaluate("document.querySelector('#spread-1-desc').textContent").find(kHostile + "'s best, 75"),
            std::string::npos);
  // Second in the course ranking: alice 69, this account 75, bob 80.
  EXPECT_EQ(Api("/api/Teeline2/rankings", "j.rankings[0].best[1].name"), kHostile);
  // The raw JSON body holds no literal tag either.
  EXPECT_EQ(Get("/api/Teeline2/rankings").find("<script>"), std::string::npos);
}

}  // namespace
}  // namespace server_test
