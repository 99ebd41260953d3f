// A computer's chosen skill scatters its planned shots: the lower the level,
// the shorter its full shots fall on average and the wider its power,
// putting and direction errors; a putt keeps its line.
#include <gtest/gtest.h>

#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/round/computer_skill.h"
#include "platform/ce/random.h"

namespace {

constexpr int kDriver = 0;
constexpr int kDraws = 4000;

struct Seen {
  float meanPower = 0, lowPower = 10, highPower = -10, widestError = 0;
};

Seen Draw(uint32_t level, int club) {
  ce::SeedRandom(7);
  Seen s;
  for (int i = 0; i < kDraws; ++i) {
    const SkillScatter d = ComputerSkillScatter(level, club);
    s.meanPower += d.power / kDraws;
    s.lowPower = std::fmin(s.lowPower, d.power);
    s.highPower = std::fmax(s.highPower, d.power);
    s.widestError = std::fmax(s.widestError, std::fabs(d.error));
  }
  return s;
}

TEST(ComputerSkill, EachLevelDownFallsShorterAndScattersWider) {
  // Level: average shortfall, widest power error either side, widest
  // putting power error, widest direction error.
  const struct {
    uint32_t level;
    float shortfall, power, putt, direction;
  } levels[] = {
      {1, 0.08f, 0.10f, 0.30f, 1.50f},
      {2, 0.035f, 0.07f, 0.21f, 1.20f},
      {3, 0.02f, 0.04f, 0.14f, 0.95f},
      {4, 0.0f, 0.02f, 0.10f, 0.85f},
  };
  for (const auto& l : levels) {
    const Seen full = Draw(l.level, kDriver);
    EXPECT_NEAR(full.meanPower, 1.0f - l.shortfall, 0.002f) << l.level;
    EXPECT_GE(full.lowPower, 1.0f - l.shortfall - l.power) << l.level;
    EXPECT_LT(full.lowPower, 1.0f - l.shortfall - 0.8f * l.power) << l.level;
    EXPECT_LE(full.highPower, 1.0f - l.shortfall + l.power) << l.level;
    EXPECT_GT(full.highPower, 1.0f - l.shortfall + 0.8f * l.power) << l.level;
    EXPECT_LE(full.widestError, l.direction) << l.level;
    EXPECT_GT(full.widestError, 0.8f * l.direction) << l.level;

    const Seen putt = Draw(l.level, kPutter);
    EXPECT_NEAR(putt.meanPower, 1.0f, 0.006f) << l.level;
    EXPECT_GE(putt.lowPower, 1.0f - l.putt) << l.level;
    EXPECT_LT(putt.lowPower, 1.0f - 0.8f * l.putt) << l.level;
    EXPECT_LE(putt.highPower, 1.0f + l.putt) << l.level;
    EXPECT_EQ(putt.widestError, 0.0f) << l.level;
  }
}

TEST(ComputerSkill, ErrorsGatherNearThePlanRatherThanSpreadingEvenly) {
  // The mean of two even draws: a quarter of the widest error or more in
  // (3/4)^2 = 56% of shots, where an even spread would give 75%.
  ce::SeedRandom(11);
  int wide = 0;
  for (int i = 0; i < kDraws; ++i) wide += std::fabs(ComputerSkillScatter(1, kDriver).error) >= 0.25f * 1.5f;
  EXPECT_NEAR(static_cast<double>(wide) / kDraws, 0.5625, 0.03);
}

TEST(ComputerSkill, LevelsOutsideOneToFourCountAsTheNearest) {
  const Seen below = Draw(0, kDriver), one = Draw(1, kDriver);
  EXPECT_EQ(below.meanPower, one.meanPower);
  EXPECT_EQ(below.widestError, one.widestError);
  const Seen four = Draw(4, kDriver);
  for (uint32_t above : {5u, 9u}) {
    EXPECT_EQ(Draw(above, kDriver).meanPower, four.meanPower) << above;
    EXPECT_EQ(Draw(above, kDriver).widestError, four.widestError) << above;
  }
}

}  // namespace
