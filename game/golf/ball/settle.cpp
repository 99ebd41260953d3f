#include "game/golf/ball/settle.h"

#include <cmath>

#include "game/golf/ball/ball_math.h"
#include "game/golf/ball/ground.h"
#include "game/golf/ball/lie_table.h"
#include "platform/ce/random.h"

namespace {

constexpr float kDropBeyond = 10.0f;
constexpr int kMaxDropSteps = 4096;  // yards walked at most: wider than any hole

bool Playable(uint32_t lie) { return lie >= kLieGreen && lie <= kLieGr; }

// The plain lie of a family (bunker 3, rough 6, wild 9) settles into the
// plain, deeper or deepest variant. A lie already deeper settles from its
// family's plain lie, so it never slips into the next family.
uint32_t SettledLie(uint32_t lie) {
  if (lie < kLieBunker || lie > kLieWildDeepest) return lie;
  const uint32_t plain = kLieBunker + (lie - kLieBunker) / 3 * 3;
  const int r = ce::Random() % 6;
  return r == 5 ? plain + 2 : (r == 3 || r == 4) ? plain + 1 : plain;
}

// Walks from p0 towards target a yard at a time to the first playable lie,
// no farther than the target itself (and one yard past it).
bool WalkToPlayable(Ball* b, Vec3 p0, Vec3 target, Vec3* dir) {
  Vec3 d{target.x - p0.x, 0, target.z - p0.z};
  const float length = BallLength(d);
  if (length == 0) return false;
  *dir = d * (1.0f / length);
  const int steps = static_cast<int>(std::fmin(length + 1.0f, static_cast<float>(kMaxDropSteps)));
  for (int i = 1; i <= steps; ++i) {
    b->position = p0 + *dir * static_cast<float>(i);
    UpdateLie(b);
    if (Playable(b->lie)) return true;
  }
  return false;
}

void PutOnGround(Ball* b) {
  if (QueryGround(b)) b->position.y = b->groundPoint.y;
  b->groundCopy = b->position;
}

}  // namespace

void UpdateLie(Ball* b) {
  if (!QueryGround(b)) {
    b->lie = kLieNone;
    return;
  }
  b->lie = b->position == b->tee ? kLieTee : GroupLie(*b, b->groundGroup);
  b->groundCopy = b->groundPoint;
}

void WaterDrop(Ball* b, const Hole& h) {
  const Vec3 p0 = b->position;
  Vec3 dir{0, 0, 0};
  bool found = WalkToPlayable(b, p0, b->launchPosition, &dir) && InsideObPolygon(h, b->position.x, b->position.z);
  if (!found) found = WalkToPlayable(b, p0, b->tee, &dir) && InsideObPolygon(h, b->position.x, b->position.z);
  if (!found) {
    // No dry ground on either line: the shot is replayed from where it was played.
    b->position = b->launchPosition;
    UpdateLie(b);
    PutOnGround(b);
    return;
  }
  const Vec3 dry = b->position;
  b->position = dry + dir * kDropBeyond;
  UpdateLie(b);
  // Ten yards on may be water or out of bounds again: then the dry point.
  if (!Playable(b->lie) || !InsideObPolygon(h, b->position.x, b->position.z)) {
    b->position = dry;
    UpdateLie(b);
  }
  PutOnGround(b);
}

SettleResult SettleBall(Ball* b, const Hole& h) {
  b->lie = SettledLie(b->lie);
  // A ball with no ground under it cannot be played where it lies.
  if (b->lie == kLieNone || !InsideObPolygon(h, b->position.x, b->position.z)) b->lie = kLieOutOfBounds;
  SettleResult r{false, b->lie, nullptr};
  if (b->lie == kLieWater) {
    WaterDrop(b, h);
    r.hazard = true;
    r.message = "Water hazard";
  } else if (b->lie == kLieOutOfBounds) {
    ReturnToLaunch(b);
    r.hazard = true;
    r.message = "O.B.";
  }
  return r;
}
