/*
 * Maps a material's name hash to its lie code by hashing each listed name in turn and comparing;
 * an unmatched hash gives 0.
 */
#include "game/golf/hole/material_lie.h"

#include "game/media/hash/name_hash.h"

uint32_t LieForMaterial(uint32_t nameHash) {
  static const struct {
    const char* name;
    uint32_t lie;
  } kMaterials[] = {{"green", 1},   {"fair", 2}, {"bunker", 3},  {"rough", 6}, {"wild", 9},
                    {"forest", 12}, {"tg", 13},  {"bridge", 14}, {"gr", 15},   {"water", 16}};
  for (const auto& m : kMaterials)
    if (NameHash(m.name) == nameHash) return m.lie;
  return 0;
}
