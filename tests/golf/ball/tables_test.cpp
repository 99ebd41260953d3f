// The club table's labels and distances, and the lie table's rows and draws.
#include <gtest/gtest.h>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/media/hash/name_hash.h"
#include "platform/ce/random.h"

namespace {

TEST(Clubs, LabelsAndThePlayersDistance) {
  const struct {
    int club;
    const char *label, *compact;
  } cases[] = {{0, "W 1", "W1"}, {4, "W 5", "W5"}, {5, "I 1", "I1"}, {13, "I 9", "I9"},
               {14, "PW", "PW"}, {15, "SW", "SW"}, {16, "LW", "LW"}, {17, "PT", "PT"}};
  // One buffer serves every call; each label is compared before the next call overwrites it, and
  // the longest expected label, "W 1", needs 4 of its 8 bytes with the terminator.
  char buf[8];
  for (const auto& c : cases) {
    EXPECT_STREQ(ClubLabel(c.club, false, buf, sizeof buf), c.label);
    EXPECT_STREQ(ClubLabel(c.club, true, buf, sizeof buf), c.compact);
  }
  // At factor 1 the player's distance is the club's nominal 230; club 16 at factor 1.2 gives 70 ×
  // 1.2 = 84, so the factor scales the nominal yards.
  EXPECT_FLOAT_EQ(PlayerClubDistance(0, 1.0f), 230);
  EXPECT_FLOAT_EQ(PlayerClubDistance(16, 1.2f), 84);
  EXPECT_FLOAT_EQ(ClubAt(99).distance, 30);  // clamped to the putter
}

// Every row of the club table: launch speed at power 1, loft, nominal yards.
TEST(Clubs, EveryRowOfTheClubTable) {
  // Rows are aggregate-initialised in the order of Club's members, which the loop reads as
  // speedFactor, loft and distance.
  const Club rows[kClubCount] = {
      {7.0281f, 13, 230},   {6.7087f, 14, 220},   {6.4127f, 14.5f, 210}, {6.1475f, 15, 200}, {5.8731f, 18, 190},
      {5.8281f, 16, 190},   {5.5397f, 17, 180},   {5.3293f, 21, 170},    {5.1089f, 24, 160}, {4.9371f, 28, 150},
      {4.7763f, 32, 140},   {4.6323f, 36, 130},   {4.4983f, 40, 120},    {4.3717f, 44, 110}, {3.8036f, 48, 90},
      {3.1612f, 52, 70},    {3.2878f, 60, 70},    {0.42f, 0, 30},
  };
  for (int c = 0; c < kClubCount; ++c) {
    EXPECT_FLOAT_EQ(Clubs().clubs[c].speedFactor, rows[c].speedFactor) << c;
    EXPECT_FLOAT_EQ(Clubs().clubs[c].loft, rows[c].loft) << c;
    EXPECT_FLOAT_EQ(Clubs().clubs[c].distance, rows[c].distance) << c;
    // At factor 1 PlayerClubDistance must give back each row's nominal yards exactly; the streamed
    // index names the failing row.
    EXPECT_FLOAT_EQ(PlayerClubDistance(c, 1.0f), rows[c].distance) << c;
  }
}

// The row depends on the club as well as the lie: club 15 in a bunker draws 70-80 but club 17
// draws 10-80, and rough gives club 2 65-90 but club 9 85-90. The unknown lie 99 falls to the same
// 10-20 row as water, holed and out of bounds.
TEST(LieTable, RowsByClubKind) {
  const struct {
    int club;
    uint32_t lie;
    int min, max;
    float error;
  } cases[] = {
      {0, kLieGreen, 99, 100, 1.0f},  {5, kLieFair, 96, 100, 1.0f},        {15, kLieBunker, 70, 80, 2.0f},
      {17, kLieBunker, 10, 80, 2.0f}, {0, kLieBunkerDeeper, 10, 70, 2.2f}, {14, kLieBunkerDeepest, 50, 60, 2.4f},
      {2, kLieRough, 65, 90, 1.1f},   {9, kLieRough, 85, 90, 1.1f},        {0, kLieWildDeepest, 20, 60, 2.0f},
      {10, kLieForest, 75, 80, 1.6f}, {3, kLieTee, 99, 100, 1.0f},         {3, kLieWater, 10, 20, 1.0f},
      {3, kLieHoled, 10, 20, 1.0f},   {3, kLieOutOfBounds, 10, 20, 1.0f},  {3, 99u, 10, 20, 1.0f},
  };
  // A fixed seed makes each case's 200 draws the same on every run.
  ce::SeedRandom(3);
  for (const auto& c : cases) {
    LiePowerRange r;
    float error = 0;
    for (int i = 0; i < 200; ++i) {
      const int pct = LieEffect(c.club, c.lie, &r, &error);
      ASSERT_GE(pct, c.min);
      ASSERT_LT(pct, c.max);  // the maximum itself is never drawn
    }
    // The range and error are checked once after the loop, so they hold what the last call wrote.
    EXPECT_EQ(r.min, c.min) << c.club << " " << c.lie;
    EXPECT_EQ(r.max, c.max) << c.club << " " << c.lie;
    EXPECT_FLOAT_EQ(error, c.error) << c.club << " " << c.lie;
  }
}

TEST(LieTable, StoppingLiesAndMaterials) {
  // The rows that stop the ball, and those of lies never rolled on.
  for (uint32_t lie : {kLieNone, kLieWater, kLieUnused, kLieHoled, kLieOutOfBounds}) {
    // Exact equality is intended: these rows store bounce 0 and friction 1000 outright.
    EXPECT_EQ(LieBounce(lie), 0.0f) << lie;
    EXPECT_EQ(LieFriction(lie), 1000.0f) << lie;
  }
  EXPECT_FLOAT_EQ(LieFriction(kLieGreen), 0.003f);
  EXPECT_STREQ(LieName(kLieOutOfBounds), "OutOfBounds");
  // A lie number past the named ones, such as 200, gives "?".
  EXPECT_STREQ(LieName(200), "?");
  const struct {
    const char* name;
    uint32_t lie;
  } materials[] = {{"green", 1}, {"fair", 2},    {"bunker", 3}, {"rough", 6},  {"wild", 9}, {"forest", 12},
                   {"tg", 13},   {"bridge", 14}, {"gr", 15},    {"water", 16}, {"sky", 0}};
  // The lie numbers are raw values, so this also pins the numbering of the lie constants; "sky"
  // maps to 0.
  for (const auto& m : materials) EXPECT_EQ(LieForMaterial(NameHash(m.name)), m.lie) << m.name;
}

}  // namespace
