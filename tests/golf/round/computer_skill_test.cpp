// A computer's chosen skill scatters its planned shots: the lower the level,
// the wider; putts and the top level stay exactly as planned.
#include <gtest/gtest.h>

#include <cmath>

#include "game/golf/round/computer_skill.h"
#include "platform/ce/random.h"

namespace {

// The widest error seen over many draws at a level, with a driver.
float WidestError(uint32_t level) {
  ce::SeedRandom(7);
  float widest = 0;
  for (int i = 0; i < 2000; ++i) widest = std::fmax(widest, std::fabs(ComputerSkillError(level, 0)));
  return widest;
}

TEST(ComputerSkill, EachLevelDownWidensTheScatterAndTheTopLevelAddsNone) {
  EXPECT_EQ(WidestError(4), 0.0f);
  const float three = WidestError(3), two = WidestError(2), one = WidestError(1);
  EXPECT_GT(three, 0.4f);
  EXPECT_LE(three, 0.45f);
  EXPECT_GT(two, three);
  EXPECT_LE(two, 0.8f);
  EXPECT_GT(one, two);
  EXPECT_LE(one, 1.5f);
  EXPECT_EQ(WidestError(9), 0.0f);  // past the top counts as the top
  EXPECT_EQ(WidestError(0), one);   // below the bottom counts as the bottom
}

TEST(ComputerSkill, PuttsAreNeverScattered) {
  ce::SeedRandom(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ComputerSkillError(1, 17), 0.0f);
}

}  // namespace
