// A computer player's skill: the control level chosen for it on the set-up
// screen scatters its planned shots sideways, as a person's swing scatters
// theirs. The plan itself is exact; at the top level nothing is added.
#pragma once

#include <cstdint>

// The direction error added to a computer's planned shot with this club:
// 0 for a putt and at level 4, else drawn from the program's random source
// within a spread that halves with every level (levels outside 1-4 count
// as the nearest).
float ComputerSkillError(uint32_t controlLevel, int club);
