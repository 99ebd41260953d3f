/*
 * Minimal definitions of the club, lie, prediction, settling and shot functions that return fixed
 * values. Every lie reads as no ground (friction 1000, power 10-20), a prediction reports the ball
 * already at rest where it lies, settling keeps the lie and reports no hazard, and lie updates and
 * water drops change nothing.
 */
#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/settle.h"
#include "game/golf/ball/shot.h"

const ClubTable& Clubs() { static ClubTable t{}; return t; }
// Clamps the index to 0-17, so any int picks a slot of the club table.
const Club& ClubAt(int c) { return Clubs().clubs[c < 0 ? 0 : c > 17 ? 17 : c]; }
char* ClubLabel(int, bool, char* out, size_t cap) { if (cap) out[0] = 0; return out; }
float PlayerClubDistance(int c, float f) { return ClubAt(c).distance * f; }
const char* LieName(uint32_t) { return "?"; }
uint32_t LieForMaterial(uint32_t) { return 0; }
float LieBounce(uint32_t) { return 0; }
float LieFriction(uint32_t) { return 1000; }
LiePowerRange LiePowerRangeFor(int, uint32_t) { return {10, 20}; }
float LieErrorMultiplier(uint32_t) { return 1; }
// Always 100; range and error are left untouched.
int LieEffect(int, uint32_t, LiePowerRange*, float*) { return 100; }
RestPrediction PredictRest(const Ball& b) { return {b.position, b.lie, 0, 0, true}; }
SettleResult SettleBall(Ball* b, const Hole&) { return {false, b->lie, nullptr}; }
void UpdateLie(Ball*) {}
void WaterDrop(Ball*, const Hole&) {}
ShotParams StraightShot(const Ball&, Vec3, int club, float power) {
  // Ignores the ball and aim: the direction is always along negative z.
  return {power, 0, 0, static_cast<uint32_t>(club), {0, 0, -1}, 0};
}
