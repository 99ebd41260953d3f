#include "platform/ce/random.h"

#include <atomic>

namespace ce {

namespace {
// The handheld's C library generator: a 32-bit linear congruence whose
// bits 16-30 are the result. Atomic so a stray call from the sound thread
// cannot tear it; the game draws only on its main thread.
std::atomic<uint32_t> state{1};
}  // namespace

void SeedRandom(uint32_t seed) { state.store(seed, std::memory_order_relaxed); }

int Random() {
  uint32_t s = state.load(std::memory_order_relaxed) * 214013u + 2531011u;
  state.store(s, std::memory_order_relaxed);
  return static_cast<int>((s >> 16) & RAND_MAX_CE);
}

}  // namespace ce
