// PlayerProfile: the four fixed presets a player cycles through on the
// player-select screen; the round set-up takes power, control and model.
#pragma once

#include <cstdint>

struct PlayerProfile {
  uint32_t powerLevel;
  uint32_t controlLevel;
  uint32_t characterModel;
};

inline constexpr int kProfileCount = 4;
inline constexpr PlayerProfile kPlayerProfiles[kProfileCount] = {
    {2, 3, 2},
    {2, 2, 2},
    {3, 1, 1},
    {1, 1, 3},
};
