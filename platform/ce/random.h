// The C library's random numbers as the handheld gives them: one generator
// for the program, seeded by the game (the tick count at a hole load) and
// fixed by a test or a tool with a seed of its own, so a run replays.
#pragma once

#include <cstdint>

namespace ce {

constexpr int RAND_MAX_CE = 0x7FFF;

// Restarts the sequence.
void SeedRandom(uint32_t seed);
// The next number, 0..RAND_MAX_CE.
int Random();

}  // namespace ce
