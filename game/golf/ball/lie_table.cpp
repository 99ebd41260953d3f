/*
 * Holds one constant row per lie code and answers every lie lookup from it: name, bounce, roll
 * friction, error multiplier and the power range for the club's family. All accessors except
 * LieName go through Row, which maps codes at or past kLieCount to row 0, so an unknown lie
 * behaves like no ground (ball stops, 10-20 power). LieEffect combines the club's range with a
 * draw from ce::Random to give the next shot's power percentage.
 */
#include "game/golf/ball/lie_table.h"

#include "game/golf/ball/clubs.h"
#include "platform/ce/random.h"

namespace {

// A row: bounce factor, roll friction, power range for woods, wedges and the
// other clubs, and the error multiplier. Lies that stop the ball carry 0 and
// 1000; lies without a row draw 10-20.
struct LieRow {
  const char* name;
  float bounce, friction;
  LiePowerRange woods, wedges, others;
  float error;
};

constexpr LiePowerRange kNoRow{10, 20};

// Indexed directly by the LieType code, so the row order must follow the enum, e.g. row 16 is
// water and row 19 the tee.
const LieRow kRows[kLieCount] = {
    {"None", 0, 1000, kNoRow, kNoRow, kNoRow, 1.0f},
    {"Green", 0.8f, 0.003f, {99, 100}, {99, 100}, {99, 100}, 1.0f},
    {"Fair", 0.8f, 0.007f, {96, 100}, {96, 100}, {96, 100}, 1.0f},
    {"Bunker", 0.05f, 0.015f, {10, 80}, {70, 80}, {10, 80}, 2.0f},
    {"Bunker, deeper", 0.05f, 0.015f, {10, 70}, {60, 70}, {10, 70}, 2.2f},
    {"Bunker, deepest", 0.05f, 0.015f, {10, 60}, {50, 60}, {10, 60}, 2.4f},
    {"Rough", 0.4f, 0.025f, {65, 90}, {85, 90}, {85, 90}, 1.1f},
    {"Rough, deeper", 0.45f, 0.025f, {55, 80}, {75, 80}, {75, 80}, 1.3f},
    {"Rough, deepest", 0.5f, 0.025f, {45, 70}, {65, 70}, {65, 70}, 1.5f},
    {"Wild", 0.3f, 0.04f, {40, 80}, {75, 80}, {75, 80}, 1.6f},
    {"Wild, deeper", 0.3f, 0.04f, {30, 70}, {65, 70}, {65, 70}, 1.8f},
    {"Wild, deepest", 0.3f, 0.04f, {20, 60}, {55, 60}, {55, 60}, 2.0f},
    {"Forest", 0.3f, 0.05f, {40, 80}, {75, 80}, {75, 80}, 1.6f},
    {"Tg", 0.8f, 0.006f, {96, 100}, {96, 100}, {96, 100}, 1.0f},
    {"Bridge", 0.5f, 0.015f, {65, 90}, {85, 90}, {85, 90}, 1.1f},
    {"Gr", 0.3f, 0.015f, {40, 80}, {75, 80}, {75, 80}, 1.6f},
    {"Water", 0, 1000, kNoRow, kNoRow, kNoRow, 1.0f},
    {"(none)", 0, 1000, kNoRow, kNoRow, kNoRow, 1.0f},
    {"Holed", 0, 1000, kNoRow, kNoRow, kNoRow, 1.0f},
    {"Tee", 0.8f, 0.006f, {99, 100}, {99, 100}, {99, 100}, 1.0f},
    {"OutOfBounds", 0, 1000, kNoRow, kNoRow, kNoRow, 1.0f},
};

const LieRow& Row(uint32_t lie) { return kRows[lie < kLieCount ? lie : 0]; }

}  // namespace

// Unlike the other accessors, an out-of-range code gives "?" rather than the name of row 0.
const char* LieName(uint32_t lie) { return lie < kLieCount ? kRows[lie].name : "?"; }
float LieBounce(uint32_t lie) { return Row(lie).bounce; }
float LieFriction(uint32_t lie) { return Row(lie).friction; }
float LieErrorMultiplier(uint32_t lie) { return Row(lie).error; }

LiePowerRange LiePowerRangeFor(int club, uint32_t lie) {
  const LieRow& r = Row(lie);
  if (IsWood(club)) return r.woods;
  if (IsWedge(club)) return r.wedges;
  return r.others;  // irons and the putter
}

int LieEffect(int club, uint32_t lie, LiePowerRange* range, float* error) {
  const LiePowerRange r = LiePowerRangeFor(club, lie);
  if (range) *range = r;
  if (error) *error = LieErrorMultiplier(lie);
  // The draw never reaches max: for the fairway's {96, 100} it is 96 + r % 4, so 96-99, and the
  // green's {99, 100} always gives 99. Every range needs max > min for the modulus.
  return r.min + ce::Random() % (r.max - r.min);
}
