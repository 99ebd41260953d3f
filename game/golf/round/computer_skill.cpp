#include "game/golf/round/computer_skill.h"

#include "game/golf/ball/clubs.h"
#include "platform/ce/random.h"

namespace {

// How a level's shots stray from the plan. Calibrated with `teeltool
// autoplay --skill 1,2,3,4 --rounds 100` on Meadowbrook (figures in the
// README): about +18, +9, +2 and -2 against par.
struct LevelSpread {
  float shortfall;  // a full shot falls this far short of the planned power on average
  float power;      // widest power error of a full shot either side of that
  float putt;       // widest power error of a putt (a putt keeps its line)
  float direction;  // widest direction error, in the swing meter's error units
};

// Levels 1-4. A weaker player hits shorter, sprays wider and judges putts
// worse. The launch turns the ball in whole steps of twice the direction
// error (after the lie's multiplier), so an error under 0.5 adds only a
// little side spin and the wide shots come now and then, not every time.
constexpr LevelSpread kSpread[4] = {
    {0.08f, 0.10f, 0.30f, 1.50f},
    {0.035f, 0.07f, 0.21f, 1.20f},
    {0.02f, 0.04f, 0.14f, 0.95f},
    {0.0f, 0.02f, 0.10f, 0.85f},
};

// -1..1, more often near 0 than near the ends (the mean of two draws), as a
// player's shots gather round the intended one.
float Centred() {
  const float a = static_cast<float>(ce::Random()) / static_cast<float>(ce::RAND_MAX_CE);
  const float b = static_cast<float>(ce::Random()) / static_cast<float>(ce::RAND_MAX_CE);
  return a + b - 1.0f;
}

}  // namespace

SkillScatter ComputerSkillScatter(uint32_t controlLevel, int club) {
  const uint32_t level = controlLevel < 1 ? 1 : controlLevel > 4 ? 4 : controlLevel;
  const LevelSpread& s = kSpread[level - 1];
  SkillScatter out{};
  if (club == kPutter) {
    out.power = 1.0f + Centred() * s.putt;
    out.error = 0.0f;
  } else {
    out.power = 1.0f - s.shortfall + Centred() * s.power;
    out.error = Centred() * s.direction;
  }
  return out;
}
