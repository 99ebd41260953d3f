// Setting the round up from the player-selection values, worked by hand:
// players clamped to 1-4, kinds, the network flag, power factor and level,
// the course's holes, a shorter round, a practice list of valid holes, and
// the par class each hole's flags start with.
#include <gtest/gtest.h>

#include <vector>

#include "game/golf/round/round_flow.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

constexpr uint8_t kNinePars[9] = {4, 3, 5, 4, 4, 3, 5, 4, 4};

GameState SetUpNine(const RoundSetup& s) {
  RoundState r{};
  SetUpRound(&r, s, kNinePars, 9);
  return r.game;
}

TEST(RoundSetUp, PlayersKindsAndLevels) {
  const struct {
    uint32_t count;
    int present;
  } counts[] = {{0, 1}, {1, 1}, {3, 3}, {4, 4}, {5, 4}};
  for (const auto& c : counts) {
    RoundSetup s{};
    s.playerCount = c.count;
    const GameState g = SetUpNine(s);
    EXPECT_EQ(g.playerCount, c.present) << c.count;
    for (int i = 0; i < kRoundPlayers; ++i)
      EXPECT_EQ((g.players[i].flags & kPlayerAbsent) != 0, i >= c.present) << c.count << " " << i;
  }

  // Kinds 0 and 1 as they are, 2 and 3 network kinds, anything above a
  // computer. Levels 1-4 from the set-up, others the profile's.
  RoundSetup s{};
  s.playerCount = 4;
  const uint32_t kinds[4] = {0, 2, 9, 1};
  const uint32_t levels[4] = {0, 4, 5, 1};  // the last profile's level is 1 too: see below
  for (int i = 0; i < 4; ++i) {
    s.players[i].kind = kinds[i];
    s.players[i].profile = &kPlayerProfiles[i];
    s.players[i].controlLevel = levels[i];
  }
  const GameState g = SetUpNine(s);
  EXPECT_EQ(g.players[0].flags & kPlayerKindMask, kKindHuman);
  EXPECT_EQ(g.players[1].flags & kPlayerKindMask, 2u);
  EXPECT_EQ(g.players[2].flags & kPlayerKindMask, kKindComputer);
  EXPECT_EQ(g.players[3].flags & kPlayerKindMask, kKindComputer);
  EXPECT_NE(g.flags & kRoundNetwork, 0u);
  const uint32_t wantLevels[4] = {3, 4, 1, 1};  // profiles' levels 3, 2, 1, 1
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g.players[i].controlLevel, wantLevels[i]) << i;
    EXPECT_EQ(g.players[i].powerLevel, kPlayerProfiles[i].powerLevel) << i;
    EXPECT_FLOAT_EQ(g.players[i].powerFactor, kPlayerProfiles[i].powerLevel * 0.135f + 0.9f) << i;
    EXPECT_EQ(g.players[i].cameraMode, kCameraPlayer) << i;
  }
  // No network kind, no network flag; no profile, the second one's.
  RoundSetup plain{};
  plain.playerCount = 2;
  plain.players[1].kind = kKindComputer;
  const GameState h = SetUpNine(plain);
  EXPECT_EQ(h.flags & kRoundNetwork, 0u);
  EXPECT_EQ(h.players[0].controlLevel, kPlayerProfiles[1].controlLevel);
  // Level 1 chosen over a profile of level 3.
  plain.players[0].profile = &kPlayerProfiles[0];
  plain.players[0].controlLevel = 1;
  EXPECT_EQ(SetUpNine(plain).players[0].controlLevel, 1u);
}

// 15 characters of a name are kept, even of one without its end.
TEST(RoundSetUp, NamesKeepFifteenCharacters) {
  RoundSetup s{};
  s.playerCount = 1;
  for (int c = 0; c < 16; ++c) s.players[0].name[c] = static_cast<ce::WCHAR>('a' + c);  // no end
  const GameState g = SetUpNine(s);
  EXPECT_EQ(g.players[0].name[14], 'o');
  EXPECT_EQ(g.players[0].name[15], 0);
}

TEST(RoundSetUp, TheCoursesHolesAndAShorterRound) {
  const struct {
    int courseHoles;
    uint32_t count;
    int holes;
    bool custom;
  } cases[] = {
      {9, 0, 9, false},  {9, 3, 3, true},  {9, 8, 8, true},   {9, 9, 9, false},
      {9, 30, 9, false}, {-2, 0, 0, false}, {30, 0, 18, false}, {18, 17, 17, true},
  };
  for (const auto& c : cases) {
    RoundSetup s{};
    s.playerCount = 1;
    s.holeCount = c.count;
    std::vector<uint8_t> pars(30, 4);
    RoundState r{};
    SetUpRound(&r, s, pars.data(), c.courseHoles);
    EXPECT_EQ(r.game.courseHoles, c.courseHoles < 0 ? 0 : c.courseHoles > 18 ? 18 : c.courseHoles) << c.courseHoles;
    EXPECT_EQ(r.game.holeCount, c.holes) << c.courseHoles << " " << c.count;
    EXPECT_EQ((r.game.flags & kRoundCustomHoles) != 0, c.custom) << c.courseHoles << " " << c.count;
    EXPECT_EQ(r.game.practice, 0);
  }
}

// Holes outside the course are left out of a practice list; a list with
// none left plays hole 1.
TEST(RoundSetUp, APracticeListKeepsTheCoursesHolesInItsOrder) {
  const struct {
    std::vector<uint8_t> holes;
    std::vector<uint8_t> list;
  } cases[] = {
      {{0, 9, 10, 3, 1}, {9, 3, 1}},
      {{10, 0}, {1}},
      {{}, {1}},
  };
  for (const auto& c : cases) {
    RoundSetup s{};
    s.practice = 1;
    s.playerCount = 1;
    s.holeCount = static_cast<uint32_t>(c.holes.size());
    for (size_t i = 0; i < c.holes.size(); ++i) s.holes[i] = c.holes[i];
    const GameState g = SetUpNine(s);
    EXPECT_EQ(g.practice, 1);
    ASSERT_EQ(g.holeListCount, c.list.size());
    EXPECT_EQ(g.holeCount, c.list.size());
    for (size_t i = 0; i < c.list.size(); ++i) EXPECT_EQ(g.holeList[i], c.list[i]) << i;
  }
}

// A hole's flags start with its par class: 0 for a par 3, 64 for a par 4,
// 128 for a par 5 or more; a hole without a par is a par 3. A hole begun
// is not yet done for anyone.
TEST(RoundSetUp, EachHoleStartsWithItsParClass) {
  uint8_t pars[18] = {4, 3, 5, 6, 0};
  pars[17] = 5;
  const int holes[6] = {1, 2, 3, 4, 5, 18};
  const uint8_t classes[6] = {64, 0, 128, 128, 0, 128};
  Hole hole;
  RoundState r{};
  RoundSetup s{};
  s.playerCount = 2;
  r.hole = &hole;
  r.hooks.loadHole = BareHole;
  SetUpRound(&r, s, pars, 18);
  for (int i = 0; i < 6; ++i) {
    const int n = holes[i];
    for (int p = 0; p < 2; ++p) r.game.players[p].holeDone = 1;
    ASSERT_TRUE(BeginHole(&r, n));
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(r.game.players[p].holeFlags[n - 1], classes[i]) << "hole " << n;
      EXPECT_EQ(r.game.players[p].holeDone, 0) << "hole " << n;
    }
  }
  EXPECT_EQ(HolePar(r.game, 5), 3);
  EXPECT_EQ(HolePar(r.game, 0), 3);
  EXPECT_EQ(HolePar(r.game, 19), 3);
  EXPECT_EQ(HolePar(r.game, 3), 5);
  EXPECT_EQ(HolePar(r.game, 18), 5);
}

}  // namespace
