// A slow, straightforward model of the span rules, pixel by pixel in the
// renderer's own arithmetic: the polygon walk, the edge steppers, the
// 32-pixel perspective blocks, texel addressing with its row carry, the
// bilinear weights, the light addend and every member's depth rule. The
// exact tests hold the fast fillers to it; it shares no code with them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/render/math/view_state.h"

enum class RefMember {
  kFlat,
  kFlatHalf,
  kFlatDepth,
  kFlatHalfDepth,
  kFlatDepthWrite,
  kNearest,
  kBilinear,
  kBilinearLit,
  kNearestLit,
  kWater,
  kTwoTexture,
};

struct RefTexture {
  std::vector<uint16_t> texels;
  int width = 0, height = 0, log2Width = 0;
};

struct RefState {
  int width = 0, height = 0;
  std::vector<uint16_t> pixels;  // width * height
  std::vector<float> z;          // width * height
  RefTexture slot1, slot2;
  uint16_t flat = 0;
};

// Draws the polygon into s as the member would; pixels outside the target
// are computed and dropped.
void RefFill(RefMember m, const ScreenVertex* v, int n, RefState* s);
