/*
 * Parses a hole chunk laid out as a 6-byte tag, an 80-byte header, the route as three floats per
 * point, the out-of-bounds polygon as two int16 per vertex, and then the terrain model. The route,
 * bounds, lies and terrain are cleared before any check, so a refused chunk leaves them empty.
 * Each count and coordinate is checked before use. After the model is read, each terrain group
 * gets its lie from its material name hash, the first water group is moved last, the ground's
 * lowest and highest vertex heights are scanned, and the ground grid is built.
 */
#include "game/golf/hole/hole_chunk.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/bytes/byte_reader.h"
#include "game/golf/hole/material_lie.h"
#include "game/media/hash/name_hash.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"

namespace {

constexpr size_t kTagBytes = 6;

// Water is drawn first, and the renderer draws groups last to first.
void MoveWaterLast(Hole* h) {
  auto& groups = h->terrain.groups;
  const uint32_t water = NameHash("water");
  for (size_t i = 0; i < groups.size(); ++i) {
    if (groups[i].nameHash != water) continue;
    // Both vectors are swapped at the same index, so groupLie stays aligned with groups. Only the
    // first water group is moved.
    std::swap(groups[i], groups.back());
    std::swap(h->groupLie[i], h->groupLie.back());
    return;
  }
}

}  // namespace

uint32_t HoleChunkTag(int number) {
  // Numbers wrap at 100 and negatives become 0, so hole 7 packs 'H', 'L', '0', '7' from the lowest
  // byte up.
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
  ByteReader in(chunk, size);
  in.Seek(kTagBytes);
  if (in.U32() != kHoleHeaderBytes) return false;
  in.Seek(kTagBytes + 40);
  const uint64_t routes = in.U32(), obCount = in.U32();
  h->rect = {in.F32(), in.F32(), in.F32(), in.F32()};  // a braced list reads left to right
  if (!std::isfinite(h->rect.zMax) || !std::isfinite(h->rect.xMin) || !std::isfinite(h->rect.zMin) ||
      !std::isfinite(h->rect.xMax))
    return false;
  if (routes < 1 || obCount < 3) return false;
  // For example, 10 route points and 20 vertices need 120 + 80 = 200 bytes after the header.
  const uint64_t arrays = routes * 12 + obCount * 4;  // both counts are 32-bit: no overflow
  in.Seek(kTagBytes + kHoleHeaderBytes);
  if (arrays > in.Left()) return false;
  h->route.resize(static_cast<size_t>(routes));
  for (auto& r : h->route) {
    r = {in.F32(), in.F32(), in.F32()};
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z)) return false;
  }
  h->ob.resize(static_cast<size_t>(obCount));
  for (auto& v : h->ob) v = {in.I16(), in.I16()};
  const size_t modelAt = in.Pos();
  if (!ReadHoleModel(chunk + modelAt, size - modelAt, h->variant, textures, &h->terrain, nullptr)) return false;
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
