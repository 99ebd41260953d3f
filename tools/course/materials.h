// The ground materials of a hole: one model group each, named as the game
// maps names to lies, in the order the groups are written.
#pragma once

#include "tools/course/texture.h"

namespace course {

enum Material { kGreen, kFair, kBunker, kRough, kWild, kForest, kTee, kBridge, kPath, kWater, kMaterialCount };

// Ground is drawn lit as half the texel plus a grey addend of the vertex
// intensity (about intensity / 510 of full scale); the green is drawn unlit,
// at its full texel. Flat ground of a material carries its MaterialLight, so
// a texel of 2 x (colour - addend) shows the material's colour there; bright
// sand needs more light than grass to reach its colour.
constexpr int kFlatLight = 72;
int MaterialLight(int m);
Colour LitTexel(Colour shown, int light);

// The group name, which is also the name of its ground texture.
const char* MaterialName(int m);
// The colour a map or a flat drawing gives the material.
Colour MaterialColour(int m);

}  // namespace course
