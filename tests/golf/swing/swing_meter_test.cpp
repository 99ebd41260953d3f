// The swing meter: evaluation of the marks per control level, the schemes'
// taps, and a meter left alone.
#include <gtest/gtest.h>

#include "game/golf/swing/swing_meter.h"

namespace {

// Power factor 1.2, power level 1 and calibrated speed 10587 are fixed here; cup is the distance
// to the cup, which decides whether a putt counts as short.
SwingMeter Started(uint32_t scheme, int club, uint32_t level, float cup = 100) {
  SwingMeter m;
  StartSwing(&m, SwingStart{scheme, club, level, 1.2f, 1, cup, 10587});
  return m;
}

// The marks are placed by hand; each row gives the zone, signed error and power fraction that
// EvaluateSwing must return for them.
struct EvalCase {
  const char* what;
  uint32_t level;
  float power, accuracy;
  int zone;
  float error, powerFraction;
};

TEST(SwingEvaluation, GradesTheAccuracyMarkByTheWindowsOfTheControlLevel) {
  const EvalCase cases[] = {
      {"dead on at 127, windows 20/20", 2, 270, 127, 3, 0.0f, 1.1f},
      {"early at 250 gives zone 0", 2, 270, 250, 0, 3.0f, 0.1f},
      {"late at 60 gives zone 6", 1, 270, 40, 6, 3.0f, 0.1f},
      {"level 1, 5 early: zone 2", 1, 180, 132, 2, 1.5f * 5 / 40, 0.5f},
      {"level 1, 20 early: zone 1", 1, 180, 147, 1, 2.0f * 20 / 40, 0.5f},
      {"level 4, 5 late: zone 4", 4, 180, 122, 4, 1.5f * -5 / 50, 0.5f},
      {"level 4, 45 late: zone 5", 4, 180, 82, 5, 2.0f * -45 / 50, 0.5f},
      {"level 3, 36 early: zone 1", 3, 180, 163, 1, 2.0f * 36 / 50, 0.5f},
  };
  for (const auto& c : cases) {
    SwingMeter m = Started(kSchemeClassic, 3, c.level);
    m.powerMark = c.power;
    m.accuracyMark = c.accuracy;
    const SwingResult r = EvaluateSwing(&m);
    EXPECT_EQ(r.zone, c.zone) << c.what;
    EXPECT_NEAR(r.error, c.error, 1e-4) << c.what;
    EXPECT_NEAR(r.power, c.powerFraction, 1e-4) << c.what;
    // The outcome stores zone + 1 under the zone mask, so zone 0 still leaves a non-zero value
    // there.
    EXPECT_EQ(m.outcome & kOutcomeZoneMask, static_cast<uint32_t>(c.zone + 1)) << c.what;
  }
}

// A power mark of 120 is (120 - 90) / 180, about 0.17 of full power, low enough to set the weak
// flag.
TEST(SwingEvaluation, WeakPowerIsFlagged) {
  SwingMeter m = Started(kSchemeClassic, 3, 2);
  m.powerMark = 120;
  m.accuracyMark = 127;
  EvaluateSwing(&m);
  EXPECT_TRUE(m.outcome & kOutcomeWeak);
}

// The short-putt cut falls at 18 yards: from 17.9 the same mark gives half the power it gives from
// 18, and the putt's error is 1.
TEST(SwingEvaluation, AShortPuttHasHalfThePowerOfTheSameMarkFartherAway) {
  SwingMeter nearCup = Started(kSchemeClassic, kPutter, 1, 17.9f);
  SwingMeter far = Started(kSchemeClassic, kPutter, 1, 18.0f);
  for (SwingMeter* m : {&nearCup, &far}) m->powerMark = m->accuracyMark = 150;
  EXPECT_FLOAT_EQ(EvaluateSwing(&nearCup).power * 2, EvaluateSwing(&far).power);
  EXPECT_FLOAT_EQ(EvaluateSwing(&far).error, 1.0f);
}

// Ticks until the marker passes `pos` going the way the phase says.
void TickTo(SwingMeter* m, float pos, bool rising) {
  // The 2000-tick cap ends the loop if the marker never reaches pos or the meter stops, so a wrong
  // expectation fails the checks that follow instead of hanging.
  for (int i = 0; i < 2000 && MeterRunning(*m); ++i) {
    if (rising ? m->pos >= pos : m->pos <= pos) return;
    MeterTick(m);
  }
}

// The first tap, on the rise, sets power and returns false; the second tap, on the way down, sets
// accuracy, returns true and finishes the swing, after which MeterTick reports the meter stopped.
TEST(SwingSchemes, ClassicTakesPowerThenAccuracy) {
  SwingMeter m = Started(kSchemeClassic, 3, 1);
  TickTo(&m, 200, true);
  EXPECT_FALSE(SwingTap(&m, true));
  EXPECT_EQ(m.phase, kPhaseRisingMarked);
  TickTo(&m, 127, false);
  EXPECT_TRUE(SwingTap(&m, true));
  EXPECT_EQ(m.phase, kPhaseDone);
  EXPECT_FALSE(MeterTick(&m));
  EXPECT_GT(m.result.power, 0.5f);
}

// A second tap before the marker turns down puts both marks at the current position, one tick
// above the first power mark, and ends the swing.
TEST(SwingSchemes, ClassicThirdTapWhileRisingMovesThePowerMarkUp) {
  SwingMeter m = Started(kSchemeClassic, 3, 1);
  TickTo(&m, 150, true);
  SwingTap(&m, true);
  MeterTick(&m);
  const float at = m.pos;
  EXPECT_TRUE(SwingTap(&m, true));
  EXPECT_EQ(m.powerMark, at);
  EXPECT_EQ(m.accuracyMark, at);
}

// In two-tap the first lift sets power and any later lift is ignored; only a press sets accuracy.
TEST(SwingSchemes, TwoTapSetsPowerOnLiftAndAccuracyOnTheNextTap) {
  SwingMeter m = Started(kSchemeTwoTap, 3, 1);
  TickTo(&m, 200, true);
  EXPECT_FALSE(SwingTap(&m, false));
  EXPECT_EQ(m.phase, kPhaseRisingMarked);
  EXPECT_FALSE(SwingTap(&m, false));  // a second lift means nothing
  TickTo(&m, 130, false);
  EXPECT_TRUE(SwingTap(&m, true));
}

// In classic a lift is ignored, so the phase stays kPhaseRising.
TEST(SwingSchemes, LiftingTheStylusCountsOnlyInTwoTap) {
  SwingMeter m = Started(kSchemeClassic, 3, 1);
  TickTo(&m, 200, true);
  EXPECT_FALSE(SwingTap(&m, false));
  EXPECT_EQ(m.phase, kPhaseRising);
}

// After the power tap, easy ignores further taps and runs to kPhaseDone with no accuracy flagged;
// FinishEasySwing then cuts the mark to 85% and returns zone 2 with fraction (0.85 mark - 90) /
// 180.
TEST(SwingSchemes, EasyIgnoresFurtherTapsAndFinishesWithReducedPower) {
  SwingMeter m = Started(kSchemeEasy, 3, 1);
  TickTo(&m, 250, true);
  SwingTap(&m, true);
  const float mark = m.powerMark;
  EXPECT_FALSE(SwingTap(&m, true));
  int ticks = 0;
  while (MeterTick(&m) && ticks < 2000) ++ticks;
  EXPECT_EQ(m.phase, kPhaseDone);
  EXPECT_TRUE(m.outcome & kOutcomeNoAccuracy);
  const SwingResult r = FinishEasySwing(&m);
  EXPECT_FLOAT_EQ(m.powerMark, mark * 0.85f);
  EXPECT_NEAR(r.power, (mark * 0.85f - 90) / 180, 1e-5);
  EXPECT_EQ(r.zone, 2);
}

// A putt's full power is 180, so the fraction is (mark - 90) / 90; a single power tap ends it,
// given as a lift in two-tap and as a press otherwise.
TEST(SwingSchemes, APuttEndsOnThePowerMarkInEveryScheme) {
  for (uint32_t scheme : {kSchemeEasy, kSchemeTwoTap, kSchemeClassic}) {
    SwingMeter m = Started(scheme, kPutter, 1, 30);
    TickTo(&m, 150, true);
    EXPECT_TRUE(SwingTap(&m, scheme != kSchemeTwoTap)) << scheme;
    EXPECT_EQ(m.phase, kPhaseDone);
    EXPECT_FLOAT_EQ(m.result.power, (m.powerMark - 90) / 90);
  }
}

TEST(SwingMeterMotion, WithoutAPowerTapTheSwingIsCancelledBelowTheCancelLine) {
  SwingMeter m = Started(kSchemeClassic, 0, 1);
  int ticks = 0;
  bool sawTop = false;
  while (MeterTick(&m) && ticks < 5000) {
    sawTop |= m.phase == kPhaseOverTop;
    ++ticks;
  }
  EXPECT_TRUE(sawTop);
  EXPECT_EQ(m.phase, kPhaseCancelled);
  EXPECT_EQ(m.pos, 90);
  EXPECT_TRUE(m.outcome & kOutcomeNoPower);
  EXPECT_LT(ticks, 5000);
}

TEST(SwingMeterMotion, NoAccuracyTapBeforeTheMissBoundIsALateMiss) {
  SwingMeter m = Started(kSchemeClassic, 5, 2);
  TickTo(&m, 200, true);
  SwingTap(&m, true);
  int ticks = 0;
  while (MeterTick(&m) && ticks < 5000) ++ticks;
  EXPECT_EQ(m.phase, kPhaseDone);
  EXPECT_TRUE(m.outcome & kOutcomeNoAccuracy);
  EXPECT_EQ(m.result.zone, 5);  // the mark just under the miss bound
}

// Following speed = (2.5 - 0.095 c) / (0.8 × level) × 0.5, club 0 at level 1 gives 1.5625 and club
// 9 about 1.03, while level 3 divides by 2.4 instead of 0.8.
TEST(SwingMeterMotion, HigherClubsAndControlLevelsMoveSlower) {
  EXPECT_GT(Started(kSchemeClassic, 0, 1).speed, Started(kSchemeClassic, 9, 1).speed);
  EXPECT_GT(Started(kSchemeClassic, 3, 1).speed, Started(kSchemeClassic, 3, 3).speed);
  EXPECT_GT(Started(kSchemeClassic, 3, 0).speed, 0.0f);  // level 0 moves as level 1
}

}  // namespace
