// The lie code of a terrain material, by the material's name.
#pragma once

#include <cstdint>

// "green" 1, "fair" 2, "bunker" 3, "rough" 6, "wild" 9, "forest" 12, "tg" 13,
// "bridge" 14, "gr" 15, "water" 16 (by name hash); 0 for any other name.
uint32_t LieForMaterial(uint32_t nameHash);
