// Whole rounds played through the round logic alone, without a screen: on
// a bare hole whose balls never reach the cup, every player picks up and
// the round still ends; a human swings by taps only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/golf/ball/clubs.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_input.h"
#include "game/golf/round/shot_state.h"
#include "game/golf/round/strokes.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

struct PlayFixture {
  Hole hole;
  RoundState r{};
};

void Prepare(PlayFixture* f, int players, uint32_t kind, int holes) {
  RoundSetup s{};
  s.playerCount = static_cast<uint32_t>(players);
  s.holeCount = static_cast<uint32_t>(holes);
  for (int i = 0; i < players; ++i) {
    s.players[i].kind = kind;
    s.players[i].name[0] = static_cast<ce::WCHAR>('A' + i);
    s.players[i].profile = &kPlayerProfiles[i % kProfileCount];
  }
  const uint8_t pars[3] = {4, 3, 5};
  f->r.hole = &f->hole;
  f->r.hooks.loadHole = BareHole;
  f->r.swingScheme = kSchemeClassic;
  SetUpRound(&f->r, s, pars, holes);
}

// Steps the round on a virtual clock until it ends; at most `cap` frames.
int PlayOut(RoundState* r, int cap, bool tapSwing) {
  uint32_t now = 1000;
  int frames = 0;
  for (; frames < cap && !r->game.roundOver; ++frames, now += 32) {
    if (tapSwing && r->game.shot == ShotState::Aiming && r->game.currentPlayer >= 0) {
      r->swingArmed = true;
      RoundSwingInput(r, true, now);
    } else if (tapSwing && r->game.shot == ShotState::Swinging && frames % 20 == 0) {
      RoundSwingInput(r, true, now);
    }
    RoundStep(r, now);
  }
  return frames;
}

TEST(RoundPlay, BallsThatNeverReachTheCupStillFinishTheRoundByPickingUp) {
  ce::SeedRandom(1);
  PlayFixture f;
  Prepare(&f, 2, kKindComputer, 3);
  ASSERT_TRUE(BeginRound(&f.r));
  PlayOut(&f.r, 100000, false);
  ASSERT_TRUE(f.r.game.roundOver);
  const int pars[3] = {4, 3, 5};
  for (int p = 0; p < 2; ++p) {
    int total = 0;
    for (int h = 0; h < 3; ++h) {
      // No ball ever rests on this hole's ground, so everyone picks up at
      // five over par.
      const int s = f.r.game.players[p].holeStrokes[h];
      EXPECT_EQ(s, pars[h] + 5) << "player " << p << " hole " << h;
      EXPECT_NE(f.r.game.players[p].pickedUp[h], 0) << "player " << p << " hole " << h;
      total += s;
    }
    EXPECT_EQ(f.r.game.players[p].totalStrokes, total);
  }
}

TEST(RoundPlay, WhenHolesArePlayedOutAPersonPlaysOnToFifteenStrokesAndAComputerStillPicksUp) {
  ce::SeedRandom(3);
  PlayFixture f;
  Prepare(&f, 2, kKindHuman, 1);
  f.r.game.players[1].flags = kKindComputer;
  f.r.game.flags |= kRoundPlayOut;
  ASSERT_TRUE(BeginRound(&f.r));
  PlayOut(&f.r, 200000, true);
  ASSERT_TRUE(f.r.game.roundOver);
  EXPECT_EQ(f.r.game.players[0].holeStrokes[0], 15);  // the most the hole's flag byte stores
  EXPECT_EQ(f.r.game.players[0].holeFlags[0] & kHoleStrokeBits, 15);
  EXPECT_EQ(f.r.game.players[0].totalStrokes, 15);
  EXPECT_EQ(f.r.game.players[1].holeStrokes[0], 4 + 5);  // par 4, picked up at five over
  EXPECT_EQ(std::u16string(f.r.game.holeOutText), u"PICKED UP (9)");
}

TEST(RoundPlay, AHumanWhoOnlyTapsTheMeterFinishesAHole) {
  ce::SeedRandom(2);
  PlayFixture f;
  Prepare(&f, 1, kKindHuman, 1);
  ASSERT_TRUE(BeginRound(&f.r));
  PlayOut(&f.r, 100000, true);
  EXPECT_TRUE(f.r.game.roundOver);
  EXPECT_GE(f.r.game.players[0].holeStrokes[0], 1);
}

TEST(RoundPlay, APracticeListPlaysItsHolesInOrderAndEnds) {
  PlayFixture f;
  RoundSetup s{};
  s.practice = 1;
  s.playerCount = 1;
  s.holeCount = 2;
  s.holes[0] = 3;
  s.holes[1] = 1;
  s.players[0].kind = kKindHuman;
  const uint8_t pars[3] = {4, 3, 5};
  f.r.hole = &f.hole;
  f.r.hooks.loadHole = BareHole;
  // The person's hole results say whether the hole was the list's last.
  std::vector<bool> last;
  f.r.hooks.user = &last;
  f.r.hooks.holeResult = [](void* user, RoundState*, int, bool isLast) {
    static_cast<std::vector<bool>*>(user)->push_back(isLast);
  };
  SetUpRound(&f.r, s, pars, 3);
  ASSERT_TRUE(BeginRound(&f.r));
  EXPECT_EQ(f.r.game.hole, 3);
  PlayOut(&f.r, 100000, true);
  EXPECT_TRUE(f.r.game.roundOver);
  EXPECT_GT(f.r.game.players[0].holeStrokes[2], 0);
  EXPECT_GT(f.r.game.players[0].holeStrokes[0], 0);
  EXPECT_EQ(f.r.game.players[0].holeStrokes[1], 0);
  EXPECT_EQ(last, (std::vector<bool>{false, true}));
  EXPECT_EQ(f.r.game.players[0].holeDone, 0) << "the round's end leaves no hole done";
}

TEST(RoundPlay, AHoleThatFailsToLoadLeavesTheRoundWaitingNotCrashed) {
  PlayFixture f;
  Prepare(&f, 1, kKindHuman, 1);
  f.r.hooks.loadHole = nullptr;
  EXPECT_FALSE(BeginRound(&f.r));
  EXPECT_TRUE(f.r.loadFailed);
  PlayOut(&f.r, 50, true);
  EXPECT_EQ(f.r.game.currentPlayer, -1);
}

TEST(RoundInput, ANetworkPlayersSwingOutsideANetworkRoundIsRefused) {
  PlayFixture f;
  Prepare(&f, 1, kKindHuman, 1);
  ASSERT_TRUE(BeginRound(&f.r));
  f.r.game.players[0].flags = (f.r.game.players[0].flags & ~kPlayerKindMask) | 2;
  f.r.swingArmed = true;
  EXPECT_TRUE(RoundSwingInput(&f.r, true, 1000));
  EXPECT_EQ(f.r.game.shot, ShotState::Message);
  EXPECT_EQ(std::u16string(f.r.game.message), u"Not in network mode");
  EXPECT_EQ(f.r.game.players[0].strokes, 0);
}

}  // namespace

namespace {

void Heard(void* user, const char* name) { static_cast<std::vector<std::string>*>(user)->push_back(name); }

// A flat green: a putt rolls on it for seconds, long past the pictures of
// a swing animation.
bool GreenHole(void*, int number, Hole* h, Ball* b) {
  if (!LoadField(Field({{"green", -500, 500, 500, -1000}}), h)) return false;
  h->number = number;
  *b = BallOn(*h, h->route.front());
  return true;
}

// One human shot with the club and power given, stepped until it rests.
std::vector<std::string> SoundsOfShot(int club, float power) {
  PlayFixture f;
  Prepare(&f, 1, kKindHuman, 1);
  f.r.hooks.loadHole = GreenHole;
  std::vector<std::string> heard;
  f.r.hooks.sound = Heard;
  f.r.hooks.user = &heard;
  EXPECT_TRUE(BeginRound(&f.r));
  f.r.club = club;
  f.r.meter.result.power = power;
  f.r.meter.result.error = 1.0f;
  EnterShotState(&f.r, ShotState::Flight);
  uint32_t now = 1000;
  for (int i = 0; i < 400 && f.r.game.shot == ShotState::Flight; ++i, now += 32) RoundStep(&f.r, now);
  return heard;
}

int Count(const std::vector<std::string>& v, const char* name) {
  int n = 0;
  for (const std::string& s : v) n += s == name;
  return n;
}

TEST(RoundPlay, AFullSwingPlaysItsSwishAndAPuttOnlyThePuttingSound) {
  const std::vector<std::string> drive = SoundsOfShot(0, 0.9f);
  EXPECT_EQ(Count(drive, "full_8.wav"), 1);
  const std::vector<std::string> putt = SoundsOfShot(kPutter, 0.5f);
  EXPECT_EQ(Count(putt, "putting.wav"), 1);
  EXPECT_EQ(Count(putt, "full_8.wav"), 0) << "a putt is no full swing";
}

}  // namespace
