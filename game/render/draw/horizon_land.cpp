#include "game/render/draw/horizon_land.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/media/hash/name_hash.h"
#include "game/render/math/clip.h"
#include "game/world/model/ground_query.h"

namespace {

constexpr int kSides = 4;
constexpr int kTopPlane = 3;  // FrustumPlanes: left, right, bottom, top
constexpr float kLevelUp = 1e-6f;
constexpr float kFarRow = 1e6f;
// Ground samples along each side of the box, just inside it.
constexpr int kSamplesPerSide = 17;
constexpr float kSampleInset = 0.5f;
// The plane lies this far below the lowest ground sampled along the edge,
// so that between the samples the model's edge never dips under it (a dip
// would open a gap to the sky between the edge and the land beyond).
constexpr float kBelowEdge = 1.0f;
// Rings out from the box's edge (world units) and the light at each, as a
// share of the edge ground's: the land darkens towards the horizon.
constexpr int kRings = 5;
constexpr float kRingDistance[kRings] = {0, 150, 600, 2400, kHorizonReach};
constexpr float kRingLight[kRings] = {1.0f, 0.92f, 0.8f, 0.66f, 0.55f};
// The terrain's texture density: each texture repeats this often across the box.
constexpr float kRepeatsAcrossBox = 80;

uint32_t WaterHash() {
  static const uint32_t h = NameHash("water");
  return h;
}

// The textures the samples found, each with the light of its ground.
struct SideVotes {
  std::vector<int> texture, light;
  void Add(int t, int l) {
    texture.push_back(t);
    light.push_back(l);
  }
};

// The sample point k of side s (-x, +x, -z, +z), just inside the box.
void SamplePoint(const SceneModel& m, int s, int k, float* x, float* z) {
  const float t = (static_cast<float>(k) + 0.5f) / kSamplesPerSide;
  const float x0 = m.boxMin.x + kSampleInset, x1 = m.boxMax.x - kSampleInset;
  const float z0 = m.boxMin.z + kSampleInset, z1 = m.boxMax.z - kSampleInset;
  if (s < 2) {
    *x = s == 0 ? x0 : x1;
    *z = z0 + (z1 - z0) * t;
  } else {
    *x = x0 + (x1 - x0) * t;
    *z = s == 2 ? z0 : z1;
  }
}

int CornerLight(const SceneModel& m, const ModelPolygon& p) {
  int sum = 0;
  for (int k = 0; k < p.count; ++k)
    sum += m.vertices[static_cast<size_t>(m.refs[static_cast<size_t>(p.firstRef + k)].vertex)].intensity;
  return p.count > 0 ? sum / p.count : 0;
}

// The texture most samples of the votes have, and their mean light.
bool Majority(const SideVotes& v, int* texture, int* light) {
  int best = -1, bestCount = 0;
  for (size_t i = 0; i < v.texture.size(); ++i) {
    int n = 0;
    for (size_t j = 0; j < v.texture.size(); ++j) n += v.texture[j] == v.texture[i];
    if (n > bestCount) {
      bestCount = n;
      best = v.texture[i];
    }
  }
  if (bestCount == 0) return false;
  int sum = 0;
  for (size_t i = 0; i < v.texture.size(); ++i) sum += v.texture[i] == best ? v.light[i] : 0;
  *texture = best;
  *light = sum / bestCount;
  return true;
}

// x and z of corner `corner` (0..3, round the square) of the box grown by d.
void SquareCorner(const HorizonLand& land, float d, int corner, float* x, float* z) {
  *x = (corner == 0 || corner == 3) ? land.boxMin.x - d : land.boxMax.x + d;
  *z = (corner < 2) ? land.boxMin.z - d : land.boxMax.z + d;
}

// The corners (of the square 0..3) each side runs between.
constexpr int kSideCorners[kSides][2] = {{3, 0}, {1, 2}, {0, 1}, {2, 3}};

}  // namespace

HorizonLand HorizonLandOf(SceneModel& m, const TextureTable& textures) {
  HorizonLand land;
  if (!(m.boxMax.x > m.boxMin.x) || !(m.boxMax.z > m.boxMin.z)) return land;
  SideVotes votes[kSides];
  SideVotes all;
  float lowest = 0;
  bool any = false;
  for (int s = 0; s < kSides; ++s)
    for (int k = 0; k < kSamplesPerSide; ++k) {
      float x = 0, z = 0;
      SamplePoint(m, s, k, &x, &z);
      GroundHit hit;
      if (!GroundQueryModel(m, x, z, -1, &hit) || hit.group < 0) continue;
      const PolygonGroup& g = m.groups[static_cast<size_t>(hit.group)];
      if (g.nameHash == WaterHash() || g.texture < 0 || g.texture >= static_cast<int>(textures.entries.size()))
        continue;
      const int light = CornerLight(m, m.polygons[static_cast<size_t>(hit.polygon)]);
      votes[s].Add(g.texture, light);
      all.Add(g.texture, light);
      lowest = any ? std::min(lowest, hit.point.y) : hit.point.y;
      any = true;
    }
  int fallbackTexture = -1, fallbackLight = 0;
  if (!any || !Majority(all, &fallbackTexture, &fallbackLight)) return land;
  for (int s = 0; s < kSides; ++s)
    if (!Majority(votes[s], &land.texture[s], &land.light[s])) {
      land.texture[s] = fallbackTexture;
      land.light[s] = fallbackLight;
    }
  land.present = true;
  land.height = lowest - kBelowEdge;
  land.boxMin = m.boxMin;
  land.boxMax = m.boxMax;
  return land;
}

float HorizonRow(const Viewport& vp) {
  const Camera& cam = vp.camera;
  if (!(cam.up.y > kLevelUp)) return -kFarRow;  // looking straight down (or over)
  return std::max(-kFarRow, std::min(kFarRow, vp.cy - vp.focal * cam.back.y / cam.up.y));
}

int HorizonLandTopRow(const Viewport& vp, int panoramaRows) {
  const float below = std::ceil(HorizonRow(vp)) + static_cast<float>(kPanoramaOverlap);
  return std::max(0, std::min(panoramaRows, static_cast<int>(std::max(below, 0.0f))));
}

void DrawHorizonLand(RenderContext* c, const HorizonLand& land, int topRow) {
  if (!land.present || !c->viewport || !c->textures) return;
  const Viewport& vp = *c->viewport;
  const Camera& cam = vp.camera;
  if (!(cam.eye.y > land.height)) return;  // seen from below: the land faces away
  BeginView(vp, cam);
  ViewState& view = View();
  if (topRow > 0) {
    // The top side plane moves down to the plane through the eye and row
    // topRow: inside are the points drawn at that row or below it.
    // In camera space (0, -1, -(cy - topRow) / focal); rows up, back.
    const Vec3 n = Normalise(cam.up * -1.0f + cam.back * (-(vp.cy - static_cast<float>(topRow)) / vp.focal));
    view.clipPlanes.side[kTopPlane] = {n, Dot(cam.eye, n)};
  }
  const int mode = c->mode, flags = c->flags;
  ContextSetMode(c, kModeTextured, kFlagsLit);
  const float boxW = land.boxMax.x - land.boxMin.x, boxD = land.boxMax.z - land.boxMin.z;
  for (int s = 0; s < kSides; ++s) {
    ContextSelectTexture1(c, land.texture[s]);
    if (c->slot1Index != land.texture[s] || !c->filler) continue;
    const TextureEntry& e = c->textures->entries[static_cast<size_t>(land.texture[s])];
    // As the terrain's own coordinates, so the land meets the edge's texture
    // without a seam; each polygon's are moved by whole wraps of the texture
    // (u by width * height, v by height) to stay small.
    const float su = static_cast<float>(e.width) / boxW * kRepeatsAcrossBox;
    const float sv = static_cast<float>(e.height) / boxD * kRepeatsAcrossBox;
    const float wrapU = static_cast<float>(e.width) * static_cast<float>(e.height),
                wrapV = static_cast<float>(e.height);
    for (int r = 0; r + 1 < kRings; ++r) {
      // The band between ring r and ring r + 1 on this side: inner edge,
      // then outer edge back, which faces up.
      float xs[4], zs[4], light[4];
      SquareCorner(land, kRingDistance[r], kSideCorners[s][0], &xs[0], &zs[0]);
      SquareCorner(land, kRingDistance[r], kSideCorners[s][1], &xs[1], &zs[1]);
      SquareCorner(land, kRingDistance[r + 1], kSideCorners[s][1], &xs[2], &zs[2]);
      SquareCorner(land, kRingDistance[r + 1], kSideCorners[s][0], &xs[3], &zs[3]);
      light[0] = light[1] = static_cast<float>(land.light[s]) * kRingLight[r];
      light[2] = light[3] = static_cast<float>(land.light[s]) * kRingLight[r + 1];
      float u0 = 0, v0 = 0;
      for (int k = 0; k < 4; ++k) {
        const float u = (xs[k] - land.boxMin.x) * su, v = (zs[k] - land.boxMin.z) * sv;
        u0 = k ? std::min(u0, u) : u;
        v0 = k ? std::min(v0, v) : v;
      }
      u0 = std::floor(u0 / wrapU) * wrapU;
      v0 = std::floor(v0 / wrapV) * wrapV;
      PoolReset();
      ClipVertex* list[4];
      for (int k = 0; k < 4; ++k) {
        ClipVertex* p = PoolAdd();
        *p = ClipVertex{};
        p->x = xs[k];
        p->y = land.height;
        p->z = zs[k];
        p->u = (xs[k] - land.boxMin.x) * su - u0;
        p->v = (zs[k] - land.boxMin.z) * sv - v0;
        p->intensity = light[k];
        list[k] = p;
      }
      ClipVertex* clipped[kClipListMax];
      const int n = ClipPolygon(list, 4, clipped);
      if (n < 3 || n > kScreenPolygonMax) continue;
      ScreenVertex sv2[kScreenPolygonMax];
      for (int k = 0; k < n; ++k) ProjectClipVertex(*clipped[k], &sv2[k]);
      c->filler(sv2, n);
    }
  }
  ContextSetMode(c, mode, flags);
  view.clipPlanes = view.planes;
}
