// The ground materials of a hole: one model group each, named as the game
// maps names to lies, in the order the groups are written.
#pragma once

#include "tools/course/texture.h"

namespace course {

enum Material {
  kGreen,
  kFair,
  kBunker,
  kRough,
  kWild,
  kForest,
  kTee,
  kBridge,
  kPath,
  kWater,
  kMaterialCount
};

// The group name, which is also the name of its ground texture.
const char* MaterialName(int m);
// The colour a map or a flat drawing gives the material.
Colour MaterialColour(int m);

}  // namespace course
