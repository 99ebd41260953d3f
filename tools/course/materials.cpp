/*
 * Holds each material's name and colour, the light a flat material gets, and LitTexel, which turns
 * a shown colour and a light into a clamped texel.
 */
#include "tools/course/materials.h"

#include <algorithm>

namespace course {

namespace {
struct MaterialInfo {
  const char* name;
  Colour colour;
};
// Indexed directly by material number, so this order must match the material numbers.
const MaterialInfo kMaterials[kMaterialCount] = {
    {"green", {0.36, 0.78, 0.30}}, {"fair", {0.33, 0.66, 0.24}},   {"bunker", {0.91, 0.84, 0.62}},
    {"rough", {0.22, 0.50, 0.17}}, {"wild", {0.45, 0.52, 0.22}},   {"forest", {0.16, 0.32, 0.12}},
    {"tg", {0.40, 0.74, 0.30}},    {"bridge", {0.55, 0.38, 0.22}}, {"gr", {0.58, 0.50, 0.38}},
    {"water", {0.18, 0.42, 0.70}},
};
}  // namespace

int MaterialLight(int m) { return m == kBunker ? 176 : m == kPath ? 110 : kFlatLight; }

Colour LitTexel(Colour shown, int light) {
  const double addend = light / 510.0;
  // With light 255, a shown 0.75 becomes texel 0.5.
  auto texel = [&](double c) { return std::clamp(2 * (c - addend), 0.0, 1.0); };
  return {texel(shown.r), texel(shown.g), texel(shown.b)};
}

const char* MaterialName(int m) { return kMaterials[m].name; }
Colour MaterialColour(int m) { return kMaterials[m].colour; }

}  // namespace course
