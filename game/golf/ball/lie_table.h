// LieType codes and the per-lie constants that drive the bounce, the roll
// and the quality of the next shot played from the lie.
#pragma once

#include <cstdint>

#include "game/golf/hole/material_lie.h"

enum LieType : uint32_t {
  kLieNone = 0,
  kLieGreen = 1,
  kLieFair = 2,
  kLieBunker = 3,
  kLieBunkerDeeper = 4,
  kLieBunkerDeepest = 5,
  kLieRough = 6,
  kLieRoughDeeper = 7,
  kLieRoughDeepest = 8,
  kLieWild = 9,
  kLieWildDeeper = 10,
  kLieWildDeepest = 11,
  kLieForest = 12,
  kLieTg = 13,
  kLieBridge = 14,
  kLieGr = 15,
  kLieWater = 16,
  kLieUnused = 17,
  kLieHoled = 18,
  kLieTee = 19,
  kLieOutOfBounds = 20,
};
constexpr uint32_t kLieCount = 21;

// "None", "Green", "Fair", "Bunker", ... "OutOfBounds"; "?" past the table.
const char* LieName(uint32_t lie);

// Bounce factor and roll friction; water, holed and out of bounds give 0
// and 1000 (the ball stops).
float LieBounce(uint32_t lie);
float LieFriction(uint32_t lie);

struct LiePowerRange {
  int min, max;  // percent; max is never drawn
};
// The row for the club; lies without a row give 10-20.
LiePowerRange LiePowerRangeFor(int club, uint32_t lie);
// Multiplies the swing's direction error; 1.0 for lies without a row.
float LieErrorMultiplier(uint32_t lie);

// Draws the power percentage min + random % (max - min) from the program's
// random source; *range and *error (optional) get the row.
int LieEffect(int club, uint32_t lie, LiePowerRange* range, float* error);
