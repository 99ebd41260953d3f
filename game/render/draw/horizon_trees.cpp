#include "game/render/draw/horizon_trees.h"

#include <algorithm>
#include <cmath>

#include "game/render/objects/billboard.h"
#include "game/world/model/ground_query.h"

namespace {

constexpr size_t kTreeKinds = 4;
// One tree at most per cell, somewhere in it.
constexpr float kCell = 14.0f;
// The band inside the edge of the hole's trees whose density the trees
// outside start from, and the most that may be (a cell is never sure).
constexpr float kEdgeBand = 30.0f;
constexpr float kMostDensity = 0.8f;
// Cells of the grid round the hole, at most (a hole's box is far smaller).
constexpr int kMostCellsPerSide = 400;

// A number in [0, 1) from a cell and a purpose, the same every frame.
float CellUnit(int i, int k, uint32_t purpose) {
  uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ static_cast<uint32_t>(k) * 0x85EBCA77u ^ purpose * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h >> 8) / 16777216.0f;
}

bool IsScenery(const SpriteRecord& r) { return r.flags == 0 && r.texture >= 0 && r.pointCount > 0; }

}  // namespace

HorizonTrees HorizonTreesOf(SceneModel& m, const HorizonLand& land) {
  HorizonTrees t;
  if (!land.present) return t;
  // The hole's scenery records, most points first.
  std::vector<const SpriteRecord*> records;
  for (const SpriteRecord& r : m.sprites)
    if (IsScenery(r) && r.firstPoint >= 0 && r.firstPoint + r.pointCount <= static_cast<int>(m.spritePoints.size()))
      records.push_back(&r);
  if (records.empty()) return t;
  std::stable_sort(records.begin(), records.end(),
                   [](const SpriteRecord* a, const SpriteRecord* b) { return a->pointCount > b->pointCount; });
  if (records.size() > kTreeKinds) records.resize(kTreeKinds);

  // The box the hole's trees stand in, and how many stand near its edge.
  float x0 = 0, x1 = 0, z0 = 0, z1 = 0;
  bool first = true;
  int total = 0;
  for (const SpriteRecord* r : records)
    for (int p = r->firstPoint; p < r->firstPoint + r->pointCount; ++p) {
      const Vec3 q = m.spritePoints[static_cast<size_t>(p)].position;
      x0 = first ? q.x : std::min(x0, q.x);
      x1 = first ? q.x : std::max(x1, q.x);
      z0 = first ? q.z : std::min(z0, q.z);
      z1 = first ? q.z : std::max(z1, q.z);
      first = false;
      ++total;
    }
  int nearEdge = 0;
  for (const SpriteRecord* r : records)
    for (int p = r->firstPoint; p < r->firstPoint + r->pointCount; ++p) {
      const Vec3 q = m.spritePoints[static_cast<size_t>(p)].position;
      nearEdge += std::min(std::min(q.x - x0, x1 - q.x), std::min(q.z - z0, z1 - q.z)) < kEdgeBand;
    }
  const float w = x1 - x0, d = z1 - z0;
  const float bandArea = w * d - std::max(0.0f, w - 2 * kEdgeBand) * std::max(0.0f, d - 2 * kEdgeBand);
  if (!(bandArea > 0)) return t;
  const float density = std::min(kMostDensity, static_cast<float>(nearEdge) / bandArea * kCell * kCell);

  for (const SpriteRecord* r : records) {
    HorizonTrees::Kind k;
    k.texture = r->texture;
    k.halfWidth = m.spritePoints[static_cast<size_t>(r->firstPoint)].halfWidth;
    k.height = m.spritePoints[static_cast<size_t>(r->firstPoint)].height;
    t.kinds.push_back(k);
  }
  auto landKind = [&land](int texture) {
    return std::find(land.texture, land.texture + 4, texture) != land.texture + 4;
  };
  const int ni = std::min(kMostCellsPerSide, static_cast<int>(std::ceil((w + 2 * kTreeReach) / kCell)));
  const int nk = std::min(kMostCellsPerSide, static_cast<int>(std::ceil((d + 2 * kTreeReach) / kCell)));
  for (int k = 0; k < nk; ++k)
    for (int i = 0; i < ni; ++i) {
      const float x = x0 - kTreeReach + (static_cast<float>(i) + CellUnit(i, k, 1)) * kCell;
      const float z = z0 - kTreeReach + (static_cast<float>(k) + CellUnit(i, k, 2)) * kCell;
      const float dx = std::max(std::max(x0 - x, x - x1), 0.0f), dz = std::max(std::max(z0 - z, z - z1), 0.0f);
      const float out = std::sqrt(dx * dx + dz * dz);
      if (!(out > 0) || out >= kTreeReach) continue;  // among the hole's own, or too far
      const float thin = 1.0f - out / kTreeReach;
      if (CellUnit(i, k, 3) >= density * thin * thin) continue;
      float y = land.height;
      GroundHit hit;
      if (GroundQueryModel(m, x, z, -1, &hit)) {
        if (hit.group < 0 || !landKind(m.groups[static_cast<size_t>(hit.group)].texture)) continue;
        y = hit.point.y;
      }
      // A kind as often as the hole plants it.
      int pick = static_cast<int>(CellUnit(i, k, 4) * static_cast<float>(total));
      size_t kind = 0;
      while (kind + 1 < records.size() && pick >= records[kind]->pointCount) pick -= records[kind++]->pointCount;
      t.kinds[kind].points.push_back(Vec3{x, y, z});
    }
  return t;
}

void DrawHorizonTrees(RenderContext* c, const HorizonTrees& t) {
  for (const HorizonTrees::Kind& k : t.kinds) {
    ContextSelectSpriteTexture(c, k.texture);
    if (c->slot1Index != k.texture) continue;
    for (const Vec3& p : k.points) DrawPointSprite(c, p, k.halfWidth, k.height);
  }
}
