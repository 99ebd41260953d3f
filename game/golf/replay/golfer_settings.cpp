// The golfer's settings of a replay.
#include "game/golf/replay/golfer_settings.h"

#include <cstring>

#include "game/golf/ball/clubs.h"

namespace {

// Pins v into 0..high before narrowing to a byte: -3 gives 0, and 300 with a high of 3 gives 3.
uint8_t Clamp(int v, int high) { return static_cast<uint8_t>(v < 0 ? 0 : v > high ? high : v); }

constexpr int kGroupIndexHigh = 8;  // the irons' nine clubs
constexpr int kSpinHigh = 3;
constexpr int kSchemeHigh = kSchemeClassic;

}  // namespace

ReplayAdjust GolferSettings(const RoundState& r) {
  ReplayAdjust a{};
  a.club = Clamp(r.club, kPutter);
  // Four club groups (0-3), each with an index of 0-8.
  a.clubGroup = Clamp(r.clubGroup, 3);
  for (int i = 0; i < 4; ++i) a.groupIndex[i] = Clamp(r.groupIndex[i], kGroupIndexHigh);
  a.spin = Clamp(r.spin, kSpinHigh);
  a.swingArmed = r.swingArmed ? 1 : 0;
  a.swingScheme = Clamp(static_cast<int>(r.swingScheme), kSchemeHigh);
  a.cameraMode = r.game.cameraMode;
  for (int i = 0; i < kRoundPlayers; ++i) a.playerCamera[i] = r.game.players[i].cameraMode;
  // Without a hole, the aim fields keep the zeros of the value-initialised result.
  if (r.hole != nullptr) {
    a.aim[0] = r.hole->aim.x;
    a.aim[1] = r.hole->aim.y;
    a.aim[2] = r.hole->aim.z;
    a.aimGround = r.hole->aimGround;
  }
  a.aimDistance = r.aimDistance;
  return a;
}

bool SameSettings(const ReplayAdjust& a, const ReplayAdjust& b) {
  // The floats are compared by their bytes, so a NaN aim matches itself while +0 and -0 differ.
  const float fa[5] = {a.aim[0], a.aim[1], a.aim[2], a.aimGround, a.aimDistance};
  const float fb[5] = {b.aim[0], b.aim[1], b.aim[2], b.aimGround, b.aimDistance};
  return a.club == b.club && a.clubGroup == b.clubGroup && std::memcmp(a.groupIndex, b.groupIndex, 4) == 0 &&
         a.spin == b.spin && a.swingArmed == b.swingArmed && a.swingScheme == b.swingScheme &&
         a.cameraMode == b.cameraMode && std::memcmp(a.playerCamera, b.playerCamera, 4) == 0 &&
         std::memcmp(fa, fb, sizeof fa) == 0;
}

// The ranged fields are clamped again on the way in, so a recorded adjust that is out of range
// still yields legal round values.
void ApplyGolferSettings(const ReplayAdjust& a, RoundState* r) {
  r->club = Clamp(a.club, kPutter);
  r->clubGroup = Clamp(a.clubGroup, 3);
  for (int i = 0; i < 4; ++i) r->groupIndex[i] = Clamp(a.groupIndex[i], kGroupIndexHigh);
  r->spin = Clamp(a.spin, kSpinHigh);
  r->swingArmed = a.swingArmed != 0;
  r->swingScheme = Clamp(a.swingScheme, kSchemeHigh);
  r->game.cameraMode = a.cameraMode;
  for (int i = 0; i < kRoundPlayers; ++i) r->game.players[i].cameraMode = a.playerCamera[i];
  // With no hole loaded, the recorded aim is dropped, but aimDistance is still set.
  if (r->hole != nullptr) {
    r->hole->aim = Vec3{a.aim[0], a.aim[1], a.aim[2]};
    r->hole->aimGround = a.aimGround;
  }
  r->aimDistance = a.aimDistance;
}
