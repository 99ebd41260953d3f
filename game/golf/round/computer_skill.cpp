#include "game/golf/round/computer_skill.h"

#include "game/golf/ball/clubs.h"
#include "platform/ce/random.h"

namespace {

// Widest sideways error at each level 1-4, in the swing meter's error units
// (a swing at the edge of the meter's inner window gives about 1).
constexpr float kSpread[4] = {1.5f, 0.8f, 0.45f, 0.0f};

}  // namespace

float ComputerSkillError(uint32_t controlLevel, int club) {
  const uint32_t level = controlLevel < 1 ? 1 : controlLevel > 4 ? 4 : controlLevel;
  const float spread = kSpread[level - 1];
  if (club == kPutter || spread == 0.0f) return 0.0f;
  const float unit = static_cast<float>(ce::Random()) / static_cast<float>(ce::RAND_MAX_CE);  // 0..1
  return (unit * 2.0f - 1.0f) * spread;
}
