// The round on small real holes (fairway, water, out of bounds, a green
// with a cup): a shot into water or out of bounds costs one stroke more,
// only a driver from the tee counts as a drive, the green in regulation
// needs fewer strokes than par, a holed putt names the score, and a
// computer plans more finely when a person leads the round.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_input.h"
#include "game/golf/round/shot_state.h"
#include "platform/ce/random.h"
#include "platform/ce/trace.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// The hole every test loads: tee (0, 0, 0), cup (0, 0, -300).
const FieldSpec* g_field = nullptr;

bool FieldHole(void*, int number, Hole* h, Ball* b) {
  if (!LoadField(*g_field, h)) return false;
  h->number = number;
  *b = BallOn(*h, h->route.front());
  return true;
}

struct Round {
  FieldSpec field;
  Hole hole;
  RoundState r{};
  uint32_t now = 1000;

  Round(FieldSpec f, int par, std::initializer_list<uint32_t> kinds, uint32_t computerLevel = 4)
      : field(std::move(f)) {
    g_field = &field;
    RoundSetup s{};
    s.playerCount = static_cast<uint32_t>(kinds.size());
    s.holeCount = 1;
    int i = 0;
    for (uint32_t kind : kinds) {
      s.players[i].kind = kind;
      s.players[i].name[0] = static_cast<ce::WCHAR>('A' + i);
      s.players[i].profile = &kPlayerProfiles[1];  // power level 2: factor 1.17
      s.players[i].controlLevel = kind == kKindComputer ? computerLevel : 0;
      ++i;
    }
    const uint8_t pars[1] = {static_cast<uint8_t>(par)};
    r.hole = &hole;
    r.hooks.loadHole = FieldHole;
    r.swingScheme = kSchemeClassic;
    SetUpRound(&r, s, pars, 1);
    EXPECT_TRUE(BeginRound(&r));
  }
  PlayerRecord& Player(int i) { return r.game.players[i]; }

  // The current (human) player's shot with the club and power, straight at
  // `aim`; stepped until the round waits for the next shot.
  void Shoot(int club, float power, Vec3 aim) {
    r.club = club;
    r.meter.scheme = kSchemeClassic;
    r.meter.result = SwingResult{power, 0, 3};
    hole.aim = aim;
    EnterShotState(&r, ShotState::Flight);
    Finish();
  }
  void Finish(bool throughMessage = true) {
    for (int i = 0; i < 20000 && (r.game.shot == ShotState::Flight ||
                                  (throughMessage && r.game.shot == ShotState::Message));
         ++i)
      RoundStep(&r, now += 32);
  }
};

constexpr Vec3 kDown{0, 0, -300};

TEST(RoundRules, APowerLevelGivesItsPowerFactor) {
  const float expected[4] = {0.9f, 1.035f, 1.17f, 1.305f};  // level x 0.135 - 0.2 + 1.1
  for (uint32_t level = 0; level < 4; ++level) EXPECT_NEAR(PowerFactorForLevel(level), expected[level], 1e-6);
}

TEST(RoundRules, ADriveIntoWaterCostsAPenaltyStrokeAndDropsTheBallBackOnDryLand) {
  // The driver carries about 220 yards: into the lake from 100 to 400.
  Round g(Field({{"fair", -500, 500, 500, -100}, {"water", -500, -100, 500, -400}, {"green", -500, -400, 500, -1000}}),
          4, {kKindHuman});
  g.Shoot(0, 1.0f, kDown);
  PlayerRecord& p = g.Player(0);
  EXPECT_EQ(p.strokes, 2) << "the shot and its penalty";
  EXPECT_EQ(p.prevStrokes, 1) << "the mulligan's count is the one before the penalty";
  EXPECT_EQ(std::u16string(g.r.game.message), u"Water hazard");
  EXPECT_GT(p.ball.z, -100.0f) << "dropped on the fairway short of the water";
  EXPECT_LT(p.ball.z, -80.0f);
  EXPECT_EQ(p.drives, 1) << "a driver from the tee is a drive, even a lost one";
  EXPECT_EQ(p.lastDrive, 0.0f);
  EXPECT_EQ(p.holeFlags[0] & kHoleFairwayHit, 0);
  EXPECT_EQ(g.r.game.shot, ShotState::Aiming);
}

TEST(RoundRules, OutOfBoundsCostsAPenaltyStrokeAndPlaysAgainFromTheTee) {
  FieldSpec f = Field({{"fair", -500, 500, 500, -1000}});
  f.ob = {{-400, 400}, {400, 400}, {400, -100}, {-400, -100}};  // bounds end 100 yards out
  Round g(f, 4, {kKindHuman});
  g.Shoot(0, 1.0f, kDown);
  PlayerRecord& p = g.Player(0);
  EXPECT_EQ(p.strokes, 2);
  EXPECT_EQ(std::u16string(g.r.game.message), u"O.B.");
  EXPECT_EQ(p.ball, (Vec3{0, 0, 0}));
  // The mulligan of a one-player round takes back the penalty, not the shot.
  EXPECT_TRUE(MulliganAccepted(&g.r));
  EXPECT_EQ(p.strokes, 1);
}

TEST(RoundRules, OnlyADriverFromTheTeeCountsAsADriveAndFindsTheFairway) {
  Round g(Field({{"fair", -500, 500, 500, -1000}}), 5, {kKindHuman});
  g.Shoot(0, 0.9f, kDown);  // driver from the tee, resting on the fairway
  PlayerRecord& p = g.Player(0);
  EXPECT_EQ(p.strokes, 1);
  EXPECT_EQ(p.drives, 1);
  EXPECT_GT(p.lastDrive, 150.0f);
  EXPECT_EQ(p.lastDrive, std::floor(p.lastDrive)) << "whole yards";
  EXPECT_EQ(p.longestDrive, p.lastDrive);
  EXPECT_NE(p.holeFlags[0] & kHoleFairwayHit, 0);
  const float first = p.lastDrive;
  g.Shoot(0, 0.5f, g.Player(0).ball + Vec3{0, 0, -100});  // the driver again, from the fairway
  EXPECT_EQ(p.strokes, 2);
  EXPECT_EQ(p.drives, 1) << "not from the tee: no drive";
  EXPECT_EQ(p.lastDrive, first);
  g.Shoot(5, 0.5f, g.Player(0).ball + Vec3{0, 0, -100});  // an iron: no drive either
  EXPECT_EQ(p.drives, 1);
  EXPECT_EQ(p.putts, 0);
}

TEST(RoundRules, ADriveIntoTheRoughMissesTheFairway) {
  Round g(Field({{"fair", -500, 500, 500, -100}, {"rough", -500, -100, 500, -1000}}), 4, {kKindHuman});
  g.Shoot(0, 1.0f, kDown);
  EXPECT_EQ(g.Player(0).drives, 1);
  EXPECT_EQ(g.Player(0).holeFlags[0] & kHoleFairwayHit, 0);
}

TEST(RoundRules, TheGreenInRegulationNeedsFewerStrokesThanPar) {
  // A par 3 whose green starts 100 yards out: the driver reaches it.
  const FieldSpec green = Field({{"fair", -500, 500, 500, -100}, {"green", -500, -100, 500, -1000}});
  {
    Round g(green, 3, {kKindHuman});
    g.Shoot(0, 1.0f, kDown);
    EXPECT_EQ(g.Player(0).strokes, 1);
    EXPECT_NE(g.Player(0).flags & kPlayerOnGreen, 0u);
    EXPECT_NE(g.Player(0).holeFlags[0] & kHoleGreenInRegulation, 0) << "1 stroke on a par 3";
  }
  {
    Round g(green, 3, {kKindHuman});
    g.Player(0).strokes = 2;  // two strokes already spent
    g.Shoot(0, 1.0f, kDown);
    EXPECT_EQ(g.Player(0).strokes, 3);
    EXPECT_NE(g.Player(0).flags & kPlayerOnGreen, 0u);
    EXPECT_EQ(g.Player(0).holeFlags[0] & kHoleGreenInRegulation, 0) << "3 strokes on a par 3";
  }
  {
    // Short of the green: neither flag.
    Round g(green, 3, {kKindHuman});
    g.Shoot(14, 0.3f, kDown);
    EXPECT_EQ(g.Player(0).flags & kPlayerOnGreen, 0u);
    EXPECT_EQ(g.Player(0).holeFlags[0] & kHoleGreenInRegulation, 0);
  }
}

// A putt from 4 yards at a speed that reaches the cup below the drop speed:
// speed v0 with v0^2 = 0.08^2 + 2 x 0.003 x 4 (friction 0.003 a step),
// power = (v0 / 0.42)^2 / (factor 1.17 x the green's 99 %).
TEST(RoundRules, AHoledPuttCountsAPuttAndNamesTheScore) {
  const struct {
    int strokesBefore, par;
    const char16_t* name;
  } cases[] = {{3, 4, u"NICE PAR !!"}, {2, 4, u"GREAT BIRDIE !!"}, {4, 4, u"BOGEY"}, {0, 3, u"HOLE IN ONE !!"}};
  for (const auto& c : cases) {
    Round g(Field({{"green", -500, 500, 500, -1000}}), c.par, {kKindHuman});
    PlayerRecord& p = g.Player(0);
    p.ball = {0, 0, -296};
    p.strokes = static_cast<uint16_t>(c.strokesBefore);
    StartTurn(&g.r);
    EXPECT_EQ(g.r.club, kPutter);
    const double v0 = std::sqrt(0.08 * 0.08 + 2 * 0.003 * 4);
    g.Shoot(kPutter, static_cast<float>(v0 / 0.42 * v0 / 0.42 / (1.17 * 0.99)), kDown);
    EXPECT_EQ(g.r.game.shot, ShotState::HoleOut) << c.strokesBefore;
    EXPECT_EQ(p.putts, 1);
    EXPECT_EQ(p.holeStrokes[0], c.strokesBefore + 1);
    EXPECT_EQ(p.totalStrokes, c.strokesBefore + 1);
    EXPECT_EQ(p.holeFlags[0] & kHoleStrokeBits, c.strokesBefore + 1);
    EXPECT_NE(p.flags & kPlayerHoledOut, 0u);
    EXPECT_EQ(std::u16string(g.r.game.holeOutText), c.name);
    // The banner shows for 30 frames, then the round (one hole) is over.
    for (int i = 0; i < 29; ++i) RoundStep(&g.r, g.now += 32);
    EXPECT_EQ(g.r.game.roundOver, 0);
    for (int i = 0; i < 5; ++i) RoundStep(&g.r, g.now += 32);
    EXPECT_EQ(g.r.game.roundOver, 1) << c.strokesBefore;
  }
}

TEST(RoundRules, AShotsMessageShowsThirtyFramesAndTheSwingStarts150MsAfterTheLastTap) {
  Round g(Field({{"fair", -500, 500, 500, -1000}}), 4, {kKindHuman});
  g.r.club = 9;
  g.r.swingArmed = true;
  ASSERT_TRUE(RoundSwingInput(&g.r, true, g.now));
  ASSERT_EQ(g.r.game.shot, ShotState::Swinging);
  for (int i = 0; i < 8; ++i) RoundStep(&g.r, g.now += 32);
  RoundSwingInput(&g.r, true, g.now);  // the power mark
  for (int i = 0; i < 500 && g.r.meter.phase != kPhaseFallingMarked; ++i) RoundStep(&g.r, g.now += 32);
  while (g.r.meter.pos > 140) RoundStep(&g.r, g.now += 32);
  const uint32_t tap = g.now;
  RoundSwingInput(&g.r, true, tap);  // the accuracy mark completes the meter
  ASSERT_EQ(g.r.meter.phase, static_cast<uint32_t>(kPhaseDone));
  RoundStep(&g.r, tap + 149);
  EXPECT_EQ(g.r.game.shot, ShotState::Swinging);
  EXPECT_EQ(g.Player(0).strokes, 0);
  g.now = tap + 150;
  RoundStep(&g.r, g.now);
  EXPECT_EQ(g.r.game.shot, ShotState::Flight);
  RoundStep(&g.r, g.now += 32);
  EXPECT_EQ(g.Player(0).strokes, 1) << "the launch is the stroke";
  g.Finish(false);
  ASSERT_EQ(g.r.game.shot, ShotState::Message);
  EXPECT_EQ(std::u16string(g.r.game.message).rfind(u"Ball Traveled ", 0), 0u);
  int frames = 0;
  while (g.r.game.shot == ShotState::Message && frames < 100) RoundStep(&g.r, g.now += 32), ++frames;
  EXPECT_EQ(frames, 30);
  EXPECT_EQ(g.r.game.shot, ShotState::Aiming);
}

// Shot statistics are kept for people: a computer's shots reach no
// distance hook and count no putts or drives.
TEST(RoundRules, AComputersShotsCountNoStatistics) {
  Round g(Field({{"fair", -500, 500, 500, -1000}}), 4, {kKindComputer});
  int reported = 0;
  g.r.hooks.user = &reported;
  g.r.hooks.shotDistance = [](void* user, RoundState*, int, int) { ++*static_cast<int*>(user); };
  for (int i = 0; i < 2000 && g.Player(0).strokes < 2; ++i) RoundStep(&g.r, g.now += 32);
  g.Finish();
  EXPECT_GE(g.Player(0).strokes, 1);
  EXPECT_EQ(reported, 0);
  EXPECT_EQ(g.Player(0).drives, 0);
  EXPECT_EQ(g.Player(0).putts, 0);
  // A person's shot does reach it.
  Round h(Field({{"fair", -500, 500, 500, -1000}}), 4, {kKindHuman});
  h.r.hooks.user = &reported;
  h.r.hooks.shotDistance = g.r.hooks.shotDistance;
  h.Shoot(5, 0.5f, kDown);
  EXPECT_EQ(reported, 1);
}

// The computer's power is the last midpoint of its bisection: a multiple of
// 1/16 after the 4 steps of row 0, not after the 12 of row 1. The round
// keeps the planned power (the skill's scatter then moves the launch).
float ComputersPower(Round* g) {
  for (int i = 0; i < 10 && g->r.game.shot == ShotState::Aiming; ++i) RoundStep(&g->r, g->now += 32);
  EXPECT_EQ(g->r.game.shot, ShotState::Flight);
  for (int i = 0; i < 10 && !g->r.launched; ++i) RoundStep(&g->r, g->now += 32);
  EXPECT_TRUE(g->r.launched);
  return g->r.plannedPower;
}

bool OnSixteenths(float power) { return std::fabs(power * 16 - std::round(power * 16)) < 1e-3f; }

TEST(RoundRules, AComputerPlansFinelyOnlyWhenAPersonLeadsTheRound) {
  const FieldSpec par3 = Field({{"fair", -500, 500, 500, -100}, {"green", -500, -100, 500, -1000}});
  FieldSpec shortHole = par3;
  shortHole.route = {{0, 0, 0}, {0, 0, -60}, {0, 0, -120}};
  const struct {
    int humanTotal, computerTotal;
    bool fine;
  } cases[] = {{10, 20, true}, {20, 20, false}, {30, 20, false}};
  for (const auto& c : cases) {
    ce::SeedRandom(4);
    Round g(shortHole, 3, {kKindHuman, kKindComputer});
    g.Player(0).totalStrokes = static_cast<uint16_t>(c.humanTotal);
    g.Player(1).totalStrokes = static_cast<uint16_t>(c.computerTotal);
    g.Shoot(14, 0.5f, {0, 0, -120});  // the person plays first
    ASSERT_EQ(g.r.game.currentPlayer, 1);
    const float power = ComputersPower(&g);
    EXPECT_GT(power, 0.05f);
    EXPECT_LT(power, 0.999f);
    EXPECT_EQ(OnSixteenths(power), !c.fine) << c.humanTotal << " against " << c.computerTotal << ": " << power;
  }
}

TEST(RoundRules, TheScoreAgainstParIsSignedAndEvenIsPlusZero) {
  const struct {
    int score;
    const char* text;
  } cases[] = {{0, "+0"}, {-1, "-1"}, {-12, "-12"}, {1, "+1"}, {7, "+7"}};
  for (const auto& c : cases) {
    char out[8] = "x";
    FormatAgainstPar(c.score, out, sizeof out);
    EXPECT_STREQ(out, c.text);
  }
  char none[1] = {'x'};
  FormatAgainstPar(3, none, 0);
  EXPECT_EQ(none[0], 'x');
  FormatAgainstPar(3, none, 1);
  EXPECT_EQ(none[0], 0) << "room for the end only";
}

// Strength class 0 plays every picture, 1 leaves out the fourth, 2 plays
// pictures 0, 1, 4, 5, 6.
TEST(RoundRules, TheSwingPicturesOfEachStrengthClass) {
  const int sequences[3][8] = {{0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 4, 5, 6, 7, -1}, {0, 1, 4, 5, 6, -1, -1, -1}};
  RoundState r{};
  for (int c = 0; c < 3; ++c) {
    r.strengthClass = c;
    for (int i = 0; i < 8; ++i) {
      r.animPicture = i;
      EXPECT_EQ(SwingPicture(r), sequences[c][i]) << "class " << c << " picture " << i;
    }
    r.animPicture = 8;
    EXPECT_EQ(SwingPicture(r), -1);
  }
  // A class outside 0-2 has no pictures.
  r.animPicture = 0;
  for (int c : {-1, 3}) {
    r.strengthClass = c;
    EXPECT_EQ(SwingPicture(r), -1) << c;
  }
}

// The trace a test or a tool reads: each shot with its player's name, club
// and power, where the ball came to rest, the hole out with its score's
// name, and the round's end with the totals.
TEST(RoundRules, TheTraceNamesEachShotRestHoleOutAndTheEnd) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("round_trace_" + std::to_string(::getpid()) + ".txt")).string();
  ce::SetTraceFile(path);
  Round g(Field({{"green", -500, 500, 500, -1000}}), 3, {kKindHuman});
  g.Player(0).ball = {0, 0, -296};
  StartTurn(&g.r);
  const double v0 = std::sqrt(0.08 * 0.08 + 2 * 0.003 * 4);
  const float power = static_cast<float>(v0 / 0.42 * v0 / 0.42 / (1.17 * 0.99));
  g.Shoot(kPutter, power, kDown);
  for (int i = 0; i < 40 && !g.r.game.roundOver; ++i) RoundStep(&g.r, g.now += 32);
  ce::SetTraceFile("");
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::filesystem::remove(path);
  ASSERT_EQ(lines.size(), 4u);
  char shot[96];
  std::snprintf(shot, sizeof shot, "shot hole 1 player 0 \"A\" club 17 power %.2f from 0.00 -296.00",
                static_cast<double>(power));
  EXPECT_NE(lines[0].find(shot), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find("rest hole 1 player 0 x "), std::string::npos) << lines[1];
  EXPECT_NE(lines[1].find(" lie 18 strokes 1"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("holeout hole 1 player 0 \"A\" strokes 1 par 3 \"HOLE IN ONE !!\""), std::string::npos)
      << lines[2];
  EXPECT_NE(lines[3].find("round end player 0 \"A\" total 1"), std::string::npos) << lines[3];
}

// At rest a bunker lie plays "bound.wav" and water "water.wav" (when its
// message ends); other lies nothing. The shot is skipped after its launch,
// which silences the flight but not the rest.
TEST(RoundRules, TheLieAtRestPlaysItsSound) {
  const struct {
    const char* material;
    std::vector<std::string> sounds;
  } cases[] = {{"bunker", {"bound.wav"}}, {"rough", {}}, {"water", {"water.wav"}}, {"fair", {}}};
  for (const auto& c : cases) {
    Round g(Field({{"fair", -500, 500, 500, -100}, {c.material, -500, -100, 500, -1000}}), 4, {kKindHuman});
    std::vector<std::string> sounds;
    g.r.hooks.user = &sounds;
    g.r.hooks.sound = [](void* user, const char* name) { static_cast<std::vector<std::string>*>(user)->push_back(name); };
    g.r.club = 0;
    g.r.meter.scheme = kSchemeClassic;
    g.r.meter.result = SwingResult{0.9f, 0, 3};
    g.hole.aim = kDown;
    EnterShotState(&g.r, ShotState::Flight);
    RoundStep(&g.r, g.now += 32);
    ASSERT_TRUE(RoundSwingInput(&g.r, true, g.now)) << "a tap in flight skips";
    sounds.clear();
    g.Finish();
    EXPECT_EQ(sounds, c.sounds) << c.material;
    EXPECT_EQ(g.Player(0).strokes, std::string(c.material) == "water" ? 2 : 1) << c.material;
  }
}

// The landing view comes when the flying ball, coming down, is below 6
// yards over its launch height, from its sixth step on (not at the start
// of a low shot). Here it flies from 3 yards up, already falling.
TEST(RoundRules, TheLandingViewComesOnceTheBallFallsBelowSixYardsAfterItsFifthStep) {
  Round g(Field({{"fair", -500, 500, 500, -1000}}), 4, {kKindHuman});
  g.r.club = 5;
  g.r.meter.scheme = kSchemeClassic;
  g.r.meter.result = SwingResult{0.5f, 0, 3};
  g.hole.aim = kDown;
  EnterShotState(&g.r, ShotState::Flight);
  const uint32_t launch = g.now;
  RoundStep(&g.r, launch);
  g.r.ball.position.y = 3;
  g.r.ball.velocity = {0, -0.05f, -1};
  for (uint32_t t : {60u, 120u, 180u}) RoundStep(&g.r, launch + t);
  for (int step = 1; step <= 6; ++step) {
    RoundStep(&g.r, launch + 180 + 60 * static_cast<uint32_t>(step));  // the first at the impact
    ASSERT_EQ(g.r.stepsSinceLaunch, step);
    ASSERT_EQ(g.r.ball.motion, kMotionFlight);
    EXPECT_EQ(g.r.fellBack, step >= 6) << step;
    EXPECT_EQ(g.r.game.cameraMode, step >= 6 ? kCameraLanding : kCameraPlayer) << step;
  }
}

// After the launch the swing's pictures advance every 60 ms; in a full swing
// (power above 0.7, strength class 0) those after the third take 20 ms.
// Class 0 plays every picture, so the impact (picture 5) is its sixth;
// class 1 leaves out picture 3 and reaches the impact a picture earlier.
TEST(RoundRules, TheSwingPicturesAdvanceEvery60MsAndFasterLateInAFullSwing) {
  const struct {
    float power;
    std::vector<std::array<uint32_t, 2>> frames;  // ms after the launch, pictures shown so far
    uint32_t impactAt;
    int club = 5;
  } cases[] = {
      {0.5f, {{59, 0}, {60, 1}, {120, 2}, {180, 3}, {240, 4}, {299, 4}, {300, 5}}, 240},
      {0.9f, {{59, 0}, {60, 1}, {120, 2}, {180, 3}, {240, 4}, {259, 4}, {260, 5}, {280, 6}}, 260},
      // A putt moves the ball at once; its pictures still run at 60 ms.
      {0.5f, {{59, 0}, {60, 1}, {120, 2}, {179, 2}, {180, 3}}, 0, kPutter},
  };
  for (const auto& c : cases) {
    Round g(Field({{"fair", -500, 500, 500, -1000}}), 4, {kKindHuman});
    g.r.club = c.club;
    g.r.meter.scheme = kSchemeClassic;
    g.r.meter.result = SwingResult{c.power, 0, 3};
    g.hole.aim = kDown;
    EnterShotState(&g.r, ShotState::Flight);
    const uint32_t launch = g.now;
    RoundStep(&g.r, launch);
    ASSERT_TRUE(g.r.launched);
    EXPECT_EQ(g.r.strengthClass, c.power > 0.7f ? 0 : 1);
    for (const auto& f : c.frames) {
      RoundStep(&g.r, launch + f[0]);
      EXPECT_EQ(g.r.animPicture, static_cast<int>(f[1])) << c.power << " at " << f[0] << " ms";
      EXPECT_EQ(g.r.impact, f[0] >= c.impactAt) << c.power << " at " << f[0] << " ms";
    }
  }
}

// The turn's default club puts the club panel on its group and index, and
// a remembered view of 1-3 or 7 is kept, any other is view 1.
TEST(RoundRules, ATurnOpensTheClubPanelOnTheDefaultClubsGroup) {
  Round g(Field({{"fair", -500, 500, 500, -280}, {"green", -500, -280, 500, -1000}}), 4, {kKindHuman});
  const struct {
    float z;  // ball on the line to the cup at (0, 0, -300)
    uint8_t view, viewAfter;
  } cases[] = {{0, 2, 2}, {-200, 7, 7}, {-240, 5, 1}, {-290, 3, 3}};
  for (const auto& c : cases) {
    g.Player(0).ball = {0, 0, c.z};
    g.Player(0).cameraMode = c.view;
    StartTurn(&g.r);
    const int club = g.r.club;
    const int group = club <= 4 ? 0 : club <= 13 ? 1 : club == kPutter ? 2 : 3;
    EXPECT_EQ(g.r.clubGroup, group) << c.z;
    const int index = group == 0 ? club : group == 1 ? club - 5 : group == 3 ? club - 14 : 0;
    EXPECT_EQ(g.r.groupIndex[group], index) << c.z;
    EXPECT_EQ(g.r.game.cameraMode, c.viewAfter) << c.z;
    EXPECT_EQ(g.r.spin, 0);
  }
  EXPECT_EQ(g.r.club, kPutter) << "on the green";
}

}  // namespace
