// The swing worked by hand: the marker's speed and acceleration from the
// club, control level and power factor, each tick of its rise and fall
// against the meter rule written out here, the zone edges, an overswing, and
// a human launch through the lie's power draw and error multiplier.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/swing/aim.h"
#include "game/golf/swing/launch_shot.h"
#include "game/golf/swing/swing_meter.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

SwingMeter StartedAtPower(int club, uint32_t level, float powerFactor) {
  SwingMeter m;
  StartSwing(&m, SwingStart{kSchemeClassic, club, level, powerFactor, 1, 100, 10587});
  return m;
}

TEST(SwingMeterRule, SpeedAndAccelerationComeFromClubLevelAndPower) {
  const struct {
    int club;
    uint32_t level;
    float powerFactor;
    float speed, accel, fullPower;
  } cases[] = {
      // k = level x 0.8 (2 x 0.8 for the putter); speed = (2.5 - 0.095 c) / k x 0.5;
      // acceleration = (0.22 - c x P x 0.005) x 3.
      {0, 1, 1.0f, 2.5f / 0.8f * 0.5f, 0.66f, 270},
      {10, 3, 1.2f, 1.55f / 2.4f * 0.5f, 0.48f, 270},
      {4, 2, 1.0f, 2.12f / 1.6f * 0.5f, 0.6f, 270},
      {kPutter, 4, 1.0f, 0.885f / 1.6f * 0.5f, 0.405f, 180},
  };
  for (const auto& c : cases) {
    const SwingMeter m = StartedAtPower(c.club, c.level, c.powerFactor);
    EXPECT_NEAR(m.speed, c.speed, 1e-5) << c.club;
    EXPECT_NEAR(m.accel, c.accel, 1e-5) << c.club;
    EXPECT_EQ(m.fullPower, c.fullPower) << c.club;
    EXPECT_EQ(m.pos, 90.0f);
    EXPECT_EQ(m.zeroLine, 90.0f);
    EXPECT_EQ(m.missBound, 45.0f);
    EXPECT_EQ(m.accuracyBase, 45.0f);
    EXPECT_EQ(m.minSpeed, 0.25f);
    EXPECT_EQ(m.phase, static_cast<uint32_t>(kPhaseRising));
  }
}

// Without a tap: rising p += v, v += a (at most 11.25) to the top; falling
// p -= v, v -= a / 2 (at least 0.25); below 135 sinking, below 90 cancelled
// back at the zero line.
TEST(SwingMeterRule, AMeterLeftAloneRisesAndFallsTickByTick) {
  for (int club : {0, 9, kPutter}) {
    SwingMeter m = StartedAtPower(club, 1, 1.1f);
    double p = 90, v = m.speed, a = m.accel;
    const double top = m.top;
    uint32_t phase = kPhaseRising;
    int ticks = 0;
    while (MeterTick(&m) && ticks < 1000) {
      ++ticks;
      if (phase == kPhaseRising) {
        p += v;
        v = std::min(v + a, 11.25);
        if (p > top) p = top, phase = kPhaseOverTop;
      } else {
        p -= v;
        v = std::max(v - a * 0.5, 0.25);
        if (phase == kPhaseOverTop && p < 135) phase = kPhaseSinking;
      }
      ASSERT_NEAR(m.pos, p, 1e-3) << "club " << club << " tick " << ticks;
      ASSERT_EQ(m.phase, phase) << "club " << club << " tick " << ticks;
    }
    EXPECT_EQ(m.phase, static_cast<uint32_t>(kPhaseCancelled));
    EXPECT_NE(m.phase, static_cast<uint32_t>(kPhaseDone)) << "a cancelled swing is never evaluated";
    EXPECT_FALSE(MeterRunning(m));
    EXPECT_EQ(m.pos, 90.0f);
    EXPECT_EQ(m.outcome, 256u) << "only the top reached without a power mark";
  }
}

// A meter never set up has no span, so no power; a power mark at the zero
// line paces as a power of 0.1 does (f = 0: the slow speed).
TEST(SwingMeterRule, NoSpanNoPowerAndThePacingFloor) {
  SwingMeter idle{};
  EXPECT_EQ(EvaluateSwing(&idle).power, 0.0f);
  SwingMeter m;
  StartSwing(&m, SwingStart{kSchemeClassic, 5, 2, 1.0f, 3, 100, 1000});
  SwingTap(&m, true);  // at once: the mark on the zero line
  EXPECT_EQ(m.powerMark, 90.0f);
  EXPECT_EQ(m.pacing, 1000.0f * 20);
}

TEST(SwingMeterRule, WithAPowerMarkTheMarkerFallsToTheMissBoundAndIsALateMiss) {
  SwingMeter m = StartedAtPower(5, 2, 1.0f);
  for (int i = 0; i < 6; ++i) MeterTick(&m);
  const float mark = m.pos;
  SwingTap(&m, true);
  EXPECT_EQ(m.powerMark, mark);
  int ticks = 0;
  while (MeterTick(&m) && ticks < 1000) ++ticks;
  EXPECT_EQ(m.phase, static_cast<uint32_t>(kPhaseDone));
  EXPECT_TRUE(m.outcome & kOutcomeNoAccuracy);
  EXPECT_LT(m.pos, 90.0f);  // below accuracy base + miss bound
}

// Control level 1: inner window 10, outer 30; x = mark + 8 - 45 against 90.
TEST(SwingEvaluationRule, ZoneEdgesAndOverswing) {
  const struct {
    float power, accuracy;
    int zone;
    float error, fraction;
  } cases[] = {
      {225, 127.5f, 3, 0.5f / 40, 0.75f * 1.1f},  // x 90.5
      {225, 126, 3, -1.0f / 40, 0.75f * 1.1f},    // x 89: still dead on
      {225, 128, 2, 1.0f / 40 * 1.5f, 0.75f},     // x 91: early
      {225, 125.5f, 4, -1.5f / 40 * 1.5f, 0.75f}, // x 88.5
      {225, 117, 4, -10.0f / 40 * 1.5f, 0.75f},   // x 80: still zone 4
      {225, 116, 5, -11.0f / 40 * 2, 0.75f},      // x 79
      {225, 87, 5, -40.0f / 40 * 2, 0.75f},       // x 50: still zone 5
      {225, 86, 6, 3.0f, 0.075f},                 // x 49
      {225, 136, 2, 9.0f / 40 * 1.5f, 0.75f},     // x 99
      {225, 137, 1, 10.0f / 40 * 2, 0.75f},       // x 100: zone 1
      {225, 166, 1, 39.0f / 40 * 2, 0.75f},       // x 129
      {225, 167, 0, 3.0f, 0.075f},                // x 130
      {280, 133, 2, 6.0f / 40 * 1.5f * 1.2f, 190.0f / 180},  // beyond full power: error x 1.2
      {160, 133, 2, 6.0f / 40 * 1.5f, 70.0f / 180},          // weak
  };
  for (const auto& c : cases) {
    SwingMeter m = StartedAtPower(3, 1, 1.0f);
    m.powerMark = c.power;
    m.accuracyMark = c.accuracy;
    const SwingResult r = EvaluateSwing(&m);
    EXPECT_EQ(r.zone, c.zone) << c.accuracy;
    EXPECT_NEAR(r.error, c.error, 1e-5) << c.accuracy;
    EXPECT_NEAR(r.power, c.fraction, 1e-5) << c.accuracy;
    // Weak is judged on the mark itself, before the zone's factor.
    EXPECT_EQ((m.outcome & kOutcomeWeak) != 0, (c.power - 90) / 180 < 0.4f) << c.accuracy;
  }
}

TEST(SwingEvaluationRule, ThePutterHasErrorOneAndHalfPowerWithin17Yards) {
  for (float cup : {17.9f, 18.0f}) {
    SwingMeter m;
    StartSwing(&m, SwingStart{kSchemeClassic, kPutter, 1, 1.0f, 1, cup, 10587});
    m.powerMark = 162;  // (162 - 90) / 90 = 0.8
    m.accuracyMark = 162;
    const SwingResult r = EvaluateSwing(&m);
    EXPECT_NEAR(r.power, cup < 18 ? 0.4f : 0.8f, 1e-6) << cup;
    EXPECT_EQ(r.error, 1.0f);
  }
}

// A pitching wedge from a bunker (error multiplier 2.0) and from the green
// (1.0): e = 0.9 x M; s = e / 3 (cap 2); n = trunc(2e); the side spin s x 0.1
// and the launch's own x 0.1; the direction unit(13 d + n (d x up)).
TEST(HumanLaunch, TheLieMultipliesTheErrorAndPowerIsTheDrawnPercentage) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"bunker", -500, 500, 500, -200}, {"green", -500, -200, 500, -1000}}), &h));
  const struct {
    Vec3 from;
    float multiplier;
    int n;
    int pctMin, pctMax;
  } cases[] = {{{0, 0, -100}, 2.0f, 3, 70, 80}, {{0, 0, -250}, 1.0f, 1, 99, 100}};
  for (const auto& c : cases) {
    ce::SeedRandom(3);
    Ball b = BallOn(h, c.from);
    const HumanShot shot{0.8f, 0.9f, kPitchingWedge, 0, 1.2f, c.from + Vec3{0, 0, -50}};
    const LaunchedShot l = LaunchHumanShot(&b, shot);
    const float e = 0.9f * c.multiplier;
    EXPECT_GE(l.liePercent, c.pctMin);
    EXPECT_LT(l.liePercent, c.pctMax);
    EXPECT_NEAR(l.params.power, 1.2f * 0.8f * static_cast<float>(l.liePercent) / 100, 1e-6);
    EXPECT_NEAR(l.params.sideSpin, e / 3 * 0.1f, 1e-6);
    EXPECT_NEAR(b.sideSpin, e / 3 * 0.01f, 1e-6);
    const float len = std::hypot(13.0f, static_cast<float>(c.n));
    EXPECT_NEAR(l.params.direction.x, c.n / len, 1e-5) << c.multiplier;
    EXPECT_NEAR(l.params.direction.z, -13 / len, 1e-5) << c.multiplier;
    EXPECT_EQ(b.previousLie, c.multiplier == 2.0f ? kLieBunker : kLieGreen);
    EXPECT_EQ(b.motion, kMotionFlight);
  }
}

TEST(HumanLaunch, TheFourthSpinButtonLaunchesLowAtAThirdOfTheLoft) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, 0, -100});
  const LaunchedShot l = LaunchHumanShot(&b, HumanShot{1.0f, 0, 13, 3, 1.0f, {0, 0, -200}});
  EXPECT_EQ(l.params.flags, kShotLow);
  EXPECT_EQ(b.spinKind, 0u);
  // 9 iron 44 / 3 degrees (14.5 on the quarter-degree table) at 4.3717 x power.
  const float v = 4.3717f * l.params.power;
  EXPECT_NEAR(b.velocity.y, v * std::sin(14.5f * 3.14159265f / 180), 1e-4);
}

TEST(SwingMeterRule, TheAccuracyWindowsOfEachControlLevel) {
  const float windows[5][2] = {{10, 30}, {10, 30}, {20, 20}, {35, 15}, {40, 10}};
  for (uint32_t level = 0; level < 5; ++level) {
    float inner = 0, outer = 0;
    MeterWindows(level, &inner, &outer);
    EXPECT_EQ(inner, windows[level][0]) << level;
    EXPECT_EQ(outer, windows[level][1]) << level;
  }
}

// On the power mark: f = (power - 0.1) / 0.9; pacing = slow - (slow - fast)
// f^2, slow and fast the calibrated speed times the power level's row
// (40, 40), (17, 10), (20, 10), (20, 5).
// A level past 3 paces as level 3.
TEST(SwingMeterRule, ThePowerMarkSetsThePacingOfThePowerLevel) {
  const float rows[4][2] = {{40, 40}, {17, 10}, {20, 10}, {20, 5}};
  for (uint32_t level = 0; level < 6; ++level) {
    const uint32_t row = level < 3 ? level : 3;
    SwingMeter m;
    StartSwing(&m, SwingStart{kSchemeClassic, 5, 2, 1.0f, level, 100, 1000});
    EXPECT_EQ(m.pacing, 1000 * rows[row][0]) << level;
    for (int i = 0; i < 12; ++i) MeterTick(&m);
    SwingTap(&m, true);
    const float power = std::max(0.1f, (m.powerMark - 90) / 180), f = (power - 0.1f) / 0.9f;
    const float slow = 1000 * rows[row][0], fast = 1000 * rows[row][1];
    EXPECT_NEAR(m.pacing, slow - (slow - fast) * f * f, 0.5f) << level;
  }
}

// Before the machine's speed is measured the pacing runs on 10587.
TEST(SwingMeterRule, AnUncalibratedMachineTakesTheDefaultSpeed) {
  for (float calibrated : {0.0f, -5.0f}) {
    SwingMeter m;
    StartSwing(&m, SwingStart{kSchemeClassic, 5, 2, 1.0f, 2, 100, calibrated});
    EXPECT_EQ(m.calibratedSpeed, 10587.0f) << calibrated;
    EXPECT_EQ(m.pacing, 10587.0f * 20) << calibrated;
  }
  SwingMeter m;
  StartSwing(&m, SwingStart{kSchemeClassic, 5, 2, 1.0f, 2, 100, 0.5f});
  EXPECT_EQ(m.calibratedSpeed, 0.5f) << "any measured speed is taken";
}

// The flags are 1 when set, as the meter record keeps them; a putt from 17
// yards (17.9 truncated) is short, from 18 not; no other club's shot is.
TEST(SwingMeterRule, ThePuttersFlags) {
  const struct {
    int club;
    float cup;
    uint32_t noAccuracy, shortPutt;
  } cases[] = {{kPutter, 17.9f, 1, 1}, {kPutter, 18, 1, 0}, {kPutter, 3, 1, 1}, {16, 10, 0, 0}};
  for (const auto& c : cases) {
    SwingMeter m;
    StartSwing(&m, SwingStart{kSchemeClassic, c.club, 1, 1.0f, 1, c.cup, 10587});
    EXPECT_EQ(m.noAccuracy, c.noAccuracy) << c.club << " " << c.cup;
    EXPECT_EQ(m.shortPutt, c.shortPutt) << c.club << " " << c.cup;
  }
}

// The settings and the replays keep the scheme as its number.
TEST(SwingMeterRule, TheSchemesAreNumberedAsTheSettingsKeepThem) {
  EXPECT_EQ(static_cast<uint32_t>(kSchemeEasy), 0u);
  EXPECT_EQ(static_cast<uint32_t>(kSchemeTwoTap), 1u);
  EXPECT_EQ(static_cast<uint32_t>(kSchemeClassic), 2u);
}

// A tap on the overview map scales linearly into the terrain's x and z
// ranges; a map of no width or height aims at its middle.
TEST(HumanLaunch, AMapTapScalesIntoTheTerrain) {
  const Vec3 lo{-100, 0, -300}, hi{100, 0, 100};
  const struct {
    int x, y, right, bottom;
    float wantX, wantZ;
  } cases[] = {{60, 120, 110, 220, 0, -100}, {10, 20, 110, 220, -100, -300}, {110, 220, 110, 220, 100, 100},
               {35, 70, 110, 220, -50, -200},  {10, 20, 10, 20, 0, -100}};
  for (const auto& c : cases) {
    const Vec3 p = AimFromMapTap(c.x, c.y, 10, 20, c.right, c.bottom, lo, hi);
    EXPECT_NEAR(p.x, c.wantX, 1e-4) << c.x << "," << c.y;
    EXPECT_NEAR(p.z, c.wantZ, 1e-4) << c.x << "," << c.y;
  }
}

}  // namespace
