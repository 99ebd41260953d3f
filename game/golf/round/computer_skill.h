// A computer player's skill: the level chosen for it on the set-up screen
// (1-4) scatters its planned shots in power and direction, as a person's
// swing scatters theirs. The plan is exact in calm air, so without this
// every level would play alike, far under par.
#pragma once

#include <cstdint>

struct SkillScatter {
  float power;  // multiplies the planned power fraction (the shot stays at full power or less)
  float error;  // direction error, in the swing meter's error units; 0 for a putt
};

// The scatter of one computer shot with this club at this level, drawn from
// the program's random source. Levels outside 1-4 count as the nearest.
SkillScatter ComputerSkillScatter(uint32_t controlLevel, int club);
