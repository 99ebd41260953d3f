#include "game/golf/hole/hole_chunk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "game/golf/hole/material_lie.h"
#include "game/media/hash/name_hash.h"
#include "game/render/model/ground_query.h"
#include "game/render/model/hole_model_reader.h"

namespace {

constexpr size_t kTagBytes = 6;

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

float LeFloat(const uint8_t* p) {
  const uint32_t u = Le32(p);
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

int16_t Le16(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }

// Water is drawn first, and the renderer draws groups last to first.
void MoveWaterLast(Hole* h) {
  auto& groups = h->terrain.groups;
  const uint32_t water = NameHash("water");
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].nameHash != water) continue;
    std::swap(groups[i], groups.back());
    std::swap(h->groupLie[i], h->groupLie.back());
    return;
  }
}

}  // namespace

uint32_t HoleChunkTag(int number) {
  const int n = number < 0 ? 0 : number % 100;
  return static_cast<uint32_t>('H') | static_cast<uint32_t>('L') << 8 | static_cast<uint32_t>('0' + n / 10) << 16 |
         static_cast<uint32_t>('0' + n % 10) << 24;
}

bool ParseHoleChunk(const uint8_t* chunk, size_t size, const TextureTable& textures, Hole* h) {
  h->route.clear();
  h->ob.clear();
  h->groupLie.clear();
  ModelRelease(&h->terrain);
  if (!chunk || size < kTagBytes + kHoleHeaderBytes) return false;
  h->variant = HoleModelVariant(reinterpret_cast<const char*>(chunk));
  if (h->variant < 0) return false;
  const uint8_t* hd = chunk + kTagBytes;
  if (Le32(hd) != kHoleHeaderBytes) return false;
  const uint64_t routes = Le32(hd + 40), obCount = Le32(hd + 44);
  h->rect = {LeFloat(hd + 48), LeFloat(hd + 52), LeFloat(hd + 56), LeFloat(hd + 60)};
  if (!std::isfinite(h->rect.zMax) || !std::isfinite(h->rect.xMin) || !std::isfinite(h->rect.zMin) ||
      !std::isfinite(h->rect.xMax))
    return false;
  if (routes < 1 || obCount < 3) return false;
  const uint64_t arrays = routes * 12 + obCount * 4;  // both counts are 32-bit: no overflow
  if (arrays > size - kTagBytes - kHoleHeaderBytes) return false;
  const uint8_t* p = hd + kHoleHeaderBytes;
  h->route.resize(static_cast<size_t>(routes));
  for (auto& r : h->route) {
    r = {LeFloat(p), LeFloat(p + 4), LeFloat(p + 8)};
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) return false;
    p += 12;
  }
  h->ob.resize(static_cast<size_t>(obCount));
  for (auto& v : h->ob) {
    v = {Le16(p), Le16(p + 2)};
    p += 4;
  }
  const size_t modelAt = static_cast<size_t>(p - chunk);
  if (!ReadHoleModel(p, size - modelAt, h->variant, textures, &h->terrain, nullptr)) return false;
  h->groupLie.resize(h->terrain.groups.size());
  for (size_t g = 0; g < h->groupLie.size(); ++g)
    h->groupLie[g] = static_cast<uint8_t>(LieForMaterial(h->terrain.groups[g].nameHash));
  MoveWaterLast(h);
  const auto& v = h->terrain.vertices;
  h->groundLow = h->groundHigh = v.empty() ? 0.0f : v.front().y;
  for (const ModelVertex& mv : v) {  // bounded by the model's vertex count
    h->groundLow = std::min(h->groundLow, mv.y);
    h->groundHigh = std::max(h->groundHigh, mv.y);
  }
  // Built now so that no ground query of a step ever builds (allocates) it.
  BuildGroundGrid(&h->terrain);
  return true;
}
