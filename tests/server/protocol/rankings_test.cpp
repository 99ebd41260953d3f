// Rankings computed from what players sent: each account's best round and
// latest statistics, sent back as the 48-byte items cut to the handheld
// section's item size.
#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <tuple>

#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

struct RankItem {
  uint32_t id = 0, time = 0, rank = 0, value = 0, entries = 0, result_time = 0;
  std::string name;
};

// Reads a RECEIVE answer of 30-byte items into ranking entries.
std::vector<RankItem> ReadRanking(const std::string& answer) {
  std::vector<RankItem> out;
  auto u32 = [&](size_t at) {
    uint32_t v = 0;
    tallyo::HexReader in(reinterpret_cast<const uint8_t*>(answer.data()) + at, 8);
    in.U32(&v);
    return v;
  };
  EXPECT_EQ(answer.substr(0, 2), "OK");
  uint32_t count = u32(2), size = u32(10);
  EXPECT_EQ(size, 30u);
  for (uint32_t i = 0; i < count; ++i) {
    size_t at = 18 + i * (16 + 2 * size);
    RankItem r{u32(at), u32(at + 8), u32(at + 16), u32(at + 24), u32(at + 32), u32(at + 40), ""};
    std::string name(14, '\0');
    tallyo::HexReader in(reinterpret_cast<const uint8_t*>(answer.data()) + at + 48, 28);
    in.Bytes(reinterpret_cast<uint8_t*>(name.data()), 14);
    r.name = name.c_str();
    out.push_back(r);
  }
  return out;
}

class Rankings : public ServerTest {
 protected:
  std::string SendValues(const std::string& user, std::initializer_list<std::pair<uint32_t, uint32_t>> items,
                         uint32_t time = 0x10000000) {
    std::string param = Hex({static_cast<uint32_t>(items.size()), 30});
    for (auto [id, value] : items) param += Hex({id, time}) + HexBytes(GameItem(value));
    return Sync("SEND", user, "pw" + user, param);
  }
  std::vector<RankItem> Receive(const std::string& user, std::initializer_list<uint32_t> ids) {
    std::string param = Hex({static_cast<uint32_t>(ids.size())});
    for (uint32_t id : ids) param += Hex({id});
    return ReadRanking(Sync("RECEIVE", user, "pw" + user, param));
  }
};

TEST_F(Rankings, BestRoundsRankLowestFirstAndEachPlayerSeesTheirOwnPlace) {
  const char* names[] = {"amy", "ben", "cat", "dan", "eve", "fay",
                         "gus", "hal", "ivy", "jon", "kim", "a_very_long_player"};
  uint32_t totals[] = {80, 72, 95, 77, 72, 90, 85, 88, 101, 79, 83, 99};
  for (int i = 0; i < 12; ++i) {
    AddAccount(names[i], std::string("pw") + names[i]);
    ASSERT_EQ(SendValues(names[i], {{0x40001010, totals[i]}}, 0x10000000 + i), "OK") << names[i];
  }
  // A worse round later does not replace amy's best; a better one would.
  ASSERT_EQ(SendValues("amy", {{0x40001010, 99}}), "OK");
  ASSERT_EQ(SendValues("kim", {{0x40001010, 70}}), "OK");

  std::vector<RankItem> got = Receive(
      "a_very_long_player", {0x60003000, 0x60003001, 0x60001010, 0x60001011, 0x60001012, 0x6000101a, 0x6000101b});
  ASSERT_EQ(got.size(), 6u);  // 0x6000101b names no ranking item
  EXPECT_EQ(got[0].id, 0x60003000u);
  EXPECT_EQ(got[0].rank, 1u);    // one course ranked
  EXPECT_EQ(got[1].value, 70u);  // course 1's best total
  EXPECT_EQ(got[1].entries, 12u);
  EXPECT_EQ(got[1].name, "Course 1 round");  // cut to the 30-byte item
  // Own entry: 99 is 11th of 12; the name is cut to what 30 bytes hold.
  EXPECT_EQ(got[2].rank, 11u);
  EXPECT_EQ(got[2].value, 99u);
  EXPECT_EQ(got[2].name, "a_very_long_pl");
  // kim 70 first; ben and eve tie at 72, ben's earlier result first.
  EXPECT_EQ(got[3].name, "kim");
  EXPECT_EQ(got[3].rank, 1u);
  EXPECT_EQ(got[4].name, "ben");
  EXPECT_EQ(got[4].rank, 2u);
  EXPECT_EQ(got[5].rank, 10u);  // tenth best: 95 (cat)
  EXPECT_EQ(got[5].name, "cat");
  for (const RankItem& r : got) EXPECT_NE(r.time, 0u);
}

TEST_F(Rankings, StatisticsTakeTheLatestValueAndTheRankingTimeMovesOnEveryChange) {
  AddAccount("amy", "pwamy");
  AddAccount("ben", "pwben");
  ASSERT_EQ(SendValues("amy", {{0x40002120, 12000}, {0x40002160, 3}}), "OK");
  ASSERT_EQ(SendValues("ben", {{0x40002120, 15000}}), "OK");
  std::vector<RankItem> before = Receive("amy", {0x60002120, 0x60002121});
  ASSERT_EQ(before.size(), 2u);
  EXPECT_EQ(before[0].rank, 2u);
  EXPECT_EQ(before[1].name, "ben");
  ASSERT_EQ(SendValues("amy", {{0x40002120, 16000}}, 0x10000001), "OK");
  std::vector<RankItem> after = Receive("amy", {0x60002120, 0x60002121});
  EXPECT_EQ(after[0].rank, 1u);
  EXPECT_EQ(after[0].value, 16000u);
  EXPECT_EQ(after[1].name, "amy");
  EXPECT_GT(after[0].time, before[0].time);  // also within the same second
  // GETINFO offers the ranking at its new time, so the handheld fetches it.
  std::string info = Sync("GETINFO", "amy", "pwamy", "", false);
  EXPECT_NE(info.find(Hex({0x60002120, after[0].time})), std::string::npos);
}

TEST_F(Rankings, EachStatisticRanksTheWayGolfersCountIt) {
  // amy: average round 71, longest drive 240 yd, 2 putts a hole, 50 % greens,
  // 60 % fairways, 3 rounds; ben: 78, 260 yd, 1 putt, 40 %, 70 %, 0 rounds.
  AddAccount("amy", "pwamy");
  AddAccount("ben", "pwben");
  ASSERT_EQ(SendValues("amy", {{0x40002110, 71000}, {0x40002120, 240000}, {0x40002130, 2000}, {0x40002140, 50000},
                               {0x40002150, 60000}, {0x40002160, 3}}),
            "OK");
  ASSERT_EQ(SendValues("ben", {{0x40002110, 78000}, {0x40002120, 260000}, {0x40002130, 1000}, {0x40002140, 40000},
                               {0x40002150, 70000}, {0x40002160, 0}}),
            "OK");
  const std::pair<uint32_t, const char*> first[] = {{0x60002111, "amy"}, {0x60002121, "ben"}, {0x60002131, "ben"},
                                                    {0x60002141, "amy"}, {0x60002151, "ben"}, {0x60002161, "amy"}};
  for (auto [id, name] : first) {
    std::vector<RankItem> got = Receive("amy", {id});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].name, name) << std::hex << id;
  }
  // Fewer-first figures of 0 are no figure yet: not ranked, not first.
  AddAccount("cat", "pwcat");
  ASSERT_EQ(SendValues("cat", {{0x40002110, 0}, {0x40002130, 0}}), "OK");
  std::vector<RankItem> own = Receive("cat", {0x60002110, 0x60002130, 0x60002111});
  ASSERT_EQ(own.size(), 3u);
  EXPECT_EQ(own[0].rank, 0u);
  EXPECT_EQ(own[1].rank, 0u);
  EXPECT_EQ(own[2].name, "amy");
}

TEST_F(Rankings, OneSendWithACategoryTwiceCountsTheBetterRoundAndTheLaterStatistic) {
  AddAccount("amy", "pwamy");
  ASSERT_EQ(
      SendValues("amy", {{0x40001010, 90}, {0x40001010, 80}, {0x40001010, 85}, {0x40002110, 5000}, {0x40002110, 6000}}),
      "OK");
  std::vector<RankItem> got = Receive("amy", {0x60001010, 0x60002110});
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].value, 80u);
  EXPECT_EQ(got[1].value, 6000u);
  EXPECT_EQ(got[0].entries, 1u);
}

// Two servers on one database, results arriving at both: each keeps its
// rankings in memory, and after every step both must give what a count over
// every player's best round says (rank, the ten best, the number ranked).
TEST_F(Rankings, RanksStayRightAsResultsArriveAtTwoServersOfOneDatabase) {
  constexpr int kPlayers = 14, kSteps = 60;
  std::vector<std::string> names;
  for (int i = 0; i < kPlayers; ++i) names.push_back("p" + std::to_string(10 + i));
  for (const std::string& n : names) AddAccount(n, "pw" + n);
  server::ServerOptions other_options = options_;
  other_options.port = 0;
  server::ScoreHttpServer other;
  std::string error;
  ASSERT_TRUE(other.Start(other_options, &error)) << error;
  int ports[2] = {server_.port(), other.port()};

  // Best round per player: (total, time of that result, account order).
  std::map<std::string, std::tuple<uint32_t, uint32_t, int>> best;
  std::mt19937 rng(7);
  for (int step = 0; step < kSteps; ++step) {  // bounded by kSteps
    int who = static_cast<int>(rng() % kPlayers);
    uint32_t total = 60 + rng() % 12, time = 0x10000000 + step;
    std::string param = Hex({1, 30, 0x40001010, time}) + HexBytes(GameItem(total));
    httplib::Client sender("127.0.0.1", ports[step % 2]);
    std::string body = "verb=SEND&user=" + names[who] + "&password=pw" + names[who] + "&param=" + param;
    auto sent = sender.Post("/Teeline2.asp", body, "application/x-www-form-urlencoded");
    ASSERT_TRUE(sent && sent->body == "OK") << step;
    auto it = best.find(names[who]);
    if (it == best.end() || total < std::get<0>(it->second)) best[names[who]] = {total, time, who};

    std::vector<std::tuple<uint32_t, uint32_t, int>> order;
    for (const auto& [n, b] : best) order.push_back(b);
    std::sort(order.begin(), order.end());
    int viewer = static_cast<int>(rng() % kPlayers);
    std::string ids = Hex({11});
    for (uint32_t slot = 0; slot <= 10; ++slot) ids += Hex({0x60001010 + slot});
    httplib::Client reader("127.0.0.1", ports[(step + 1) % 2]);  // the server that did not take the SEND
    auto got = reader.Post("/Teeline2.asp",
                           "verb=RECEIVE&user=" + names[viewer] + "&password=pw" + names[viewer] + "&param=" + ids,
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(got) << step;
    std::vector<RankItem> items = ReadRanking(got->body);
    ASSERT_EQ(items.size(), 11u);
    auto own = best.find(names[viewer]);
    uint32_t own_rank =
        own == best.end()
            ? 0
            : static_cast<uint32_t>(std::find(order.begin(), order.end(), own->second) - order.begin()) + 1;
    EXPECT_EQ(items[0].rank, own_rank) << "step " << step << " viewer " << names[viewer];
    EXPECT_EQ(items[0].entries, order.size()) << step;
    for (size_t j = 0; j < 10; ++j) {
      bool filled = j < order.size();
      EXPECT_EQ(items[1 + j].rank, filled ? j + 1 : 0) << step;
      EXPECT_EQ(items[1 + j].name, filled ? names[std::get<2>(order[j])] : "") << step << " place " << j + 1;
      EXPECT_EQ(items[1 + j].value, filled ? std::get<0>(order[j]) : 0) << step;
    }
  }
  other.Stop();
}

}  // namespace
}  // namespace server_test
