// The cup on the green: a slow ball over it drops, a fast one is turned
// towards it, a creeping one at its lip is pushed out.
#include "game/golf/ball/ball_math.h"
#include "game/golf/ball/contact.h"
#include "game/golf/ball/lie_table.h"

namespace {
constexpr float kCupEdge = 0.4f;
constexpr float kCupInner = 0.2f;
constexpr float kDropSpeed = 0.13f;
constexpr float kLipSpeed = 0.12f;
constexpr float kLipPush = 0.01f;
constexpr float kDeflectBias = 0.8f;
}  // namespace

void Deflect(Ball* b) {
  Vec3 toward = b->cup - b->position;
  toward.y = 0;
  toward = BallNormalise(toward);
  if (Dot(toward, b->rollDirection) > 0)
    b->rollDirection = BallNormalise(b->rollDirection * (b->rollSpeed + kDeflectBias) + toward);
}

bool CupTest(Ball* b) {
  const float dx = b->position.x - b->cup.x, dz = b->position.z - b->cup.z;
  b->groundCopy = b->position;
  if (dx * dx + dz * dz >= kCupEdge * kCupEdge) return false;
  const float d = BallLength({dx, 0, dz});
  if (d >= kCupEdge) return false;
  if (d < kCupInner) {
    if (b->rollSpeed < kDropSpeed) {
      b->lie = kLieHoled;
      Stop(b);
      return true;
    }
    Deflect(b);
    return false;
  }
  Deflect(b);
  if (b->rollSpeed < kLipSpeed) b->position += BallSetLength({dx, 0, dz}, kLipPush);
  return false;
}
