#include "tools/course/hole_mesh.h"

#include <algorithm>
#include <cmath>

#include "tools/course/hole_apron.h"
#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

namespace {

// Vertex indices are stored as 16-bit signed numbers; the apron adds its
// own after the grid's.
constexpr int kMaxVertices = 32767 - kApronMaxVertices;

struct Grid {
  int nx = 0, nz = 0;
  double x0 = 0, z0 = 0, dx = 0, dz = 0;
  std::vector<double> height;
  std::vector<uint8_t> diagonal;  // per cell: 1 when split 00-11, else 10-01

  int Index(int i, int k) const { return k * (nx + 1) + i; }
  double H(int i, int k) const { return height[Index(i, k)]; }

  // Height on the triangle of the cell under (x, z).
  double GroundY(double x, double z) const {
    double fx = Clamp((x - x0) / dx, 0, nx - 1e-9), fz = Clamp((z - z0) / dz, 0, nz - 1e-9);
    int i = int(fx), k = int(fz);
    double u = fx - i, v = fz - k;
    double h00 = H(i, k), h10 = H(i + 1, k), h01 = H(i, k + 1), h11 = H(i + 1, k + 1);
    if (diagonal[k * nx + i])
      return v >= u ? h00 + u * (h11 - h01) + v * (h01 - h00) : h00 + u * (h10 - h00) + v * (h11 - h10);
    return u + v <= 1 ? h00 + u * (h10 - h00) + v * (h01 - h00) : h11 + (1 - u) * (h01 - h11) + (1 - v) * (h10 - h11);
  }
};

uint8_t Light(const Grid& g, int i, int k, int material) {
  int i0 = std::max(0, i - 1), i1 = std::min(g.nx, i + 1), k0 = std::max(0, k - 1), k1 = std::min(g.nz, k + 1);
  double sx = (g.H(i1, k) - g.H(i0, k)) / ((i1 - i0) * g.dx);
  double sz = (g.H(i, k1) - g.H(i, k0)) / ((k1 - k0) * g.dz);
  double nx = -sx, ny = 1, nz = -sz, n = std::sqrt(nx * nx + ny * ny + nz * nz);
  double lit = (nx * kSun[0] + ny * kSun[1] + nz * kSun[2]) / n;
  // Flat ground gets its material's light; slopes to the sun brighten, slopes away darken.
  double v = MaterialLight(material) * (0.2 + 0.8 * std::max(0.0, lit) / kSun[1]);
  if (material == kForest) v *= 0.85;
  if (material == kWater) v = MaterialLight(kWater);
  return uint8_t(Clamp(std::round(v), 8, 255));
}

void AddTrees(const HoleLayout& h, const Grid& g, HoleMesh* mesh) {
  struct Kind {
    const char* name;
    const char* texture;
    float halfWidth, height;
  };
  static const Kind kKinds[] = {{"tree1_big", "tree1", 4.5f, 9.0f}, {"tree1", "tree1", 3.5f, 7.0f},
                                {"tree2_big", "tree2", 4.5f, 9.0f}, {"tree2", "tree2", 3.5f, 7.0f},
                                {"tree3", "tree3", 4.0f, 8.0f},     {"bush", "bush", 2.0f, 4.0f}};
  size_t first = mesh->sprites.size();
  for (const Kind& k : kKinds) mesh->sprites.push_back({k.name, k.texture, k.halfWidth, k.height, {}});
  Rng rng(h.seed ^ 0x7EE5u);
  const double cell = 7.0;
  for (double z = h.rect[2] + 2; z < h.rect[0] - 2; z += cell)
    for (double x = h.rect[1] + 2; x < h.rect[3] - 2; x += cell) {
      Vec2 p = {x + rng.Range(0, cell - 1), z + rng.Range(0, cell - 1)};
      double pick = rng.Unit(), size = rng.Unit();
      if (rng.Unit() >= h.TreeChance(p)) continue;
      int kind;
      if (h.MaterialAt(p) == kForest)
        kind = pick < 0.45 ? (size < 0.5 ? 2 : 3) : pick < 0.85 ? (size < 0.5 ? 0 : 1) : 4;
      else
        kind = pick < 0.5 ? (size < 0.5 ? 0 : 1) : 5;
      mesh->sprites[first + kind].points.push_back({float(p.x), float(g.GroundY(p.x, p.z)), float(p.z)});
    }
}

}  // namespace

HoleMesh BuildHoleMesh(const HoleLayout& h) {
  Grid g;
  // The ground reaches a little past the course rectangle, so that points on
  // its very edge find ground however a query rounds.
  const double margin = 2.0;
  const double xLo = h.rect[1] - margin, xHi = h.rect[3] + margin, zLo = h.rect[2] - margin, zHi = h.rect[0] + margin;
  double width = xHi - xLo, depth = zHi - zLo;
  for (double spacing = 3.0;; spacing += 0.25) {
    g.nx = int(std::ceil(width / spacing));
    g.nz = int(std::ceil(depth / spacing));
    if ((g.nx + 1) * (g.nz + 1) <= kMaxVertices) break;
  }
  g.x0 = xLo;
  g.z0 = zLo;
  g.dx = width / g.nx;
  g.dz = depth / g.nz;
  auto px = [&](int i) { return i == g.nx ? xHi : g.x0 + i * g.dx; };
  auto pz = [&](int k) { return k == g.nz ? zHi : g.z0 + k * g.dz; };

  std::vector<int> vmat((g.nx + 1) * (g.nz + 1));
  g.height.resize(vmat.size());
  for (int k = 0; k <= g.nz; ++k)
    for (int i = 0; i <= g.nx; ++i) {
      Vec2 p = {px(i), pz(k)};
      g.height[g.Index(i, k)] = h.HeightAt(p);
      vmat[g.Index(i, k)] = h.MaterialAt(p);
    }

  HoleMesh mesh;
  mesh.triangles.resize(kMaterialCount);
  g.diagonal.assign(size_t(g.nx) * g.nz, 1);
  for (int k = 0; k < g.nz; ++k)
    for (int i = 0; i < g.nx; ++i) {
      int a = g.Index(i, k), b = g.Index(i + 1, k), c = g.Index(i, k + 1), d = g.Index(i + 1, k + 1);
      // Split along the diagonal whose ends share a material, so material
      // edges run diagonally instead of in steps.
      bool along00 = !(vmat[b] == vmat[c] && vmat[a] != vmat[d]);
      g.diagonal[k * g.nx + i] = along00;
      std::array<std::array<int, 3>, 2> tris;
      if (along00)
        tris = {{{a, c, d}, {a, d, b}}};
      else
        tris = {{{a, c, b}, {b, c, d}}};
      for (const auto& t : tris) {
        double cx = 0, cz = 0;
        for (int v : t) {
          cx += px(v % (g.nx + 1));
          cz += pz(v / (g.nx + 1));
        }
        mesh.triangles[h.MaterialAt({cx / 3, cz / 3})].push_back(t);
      }
    }

  for (int k = 0; k <= g.nz; ++k)
    for (int i = 0; i <= g.nx; ++i)
      mesh.vertices.push_back({float(px(i)), float(g.H(i, k)), float(pz(k)), Light(g, i, k, vmat[g.Index(i, k)])});
  std::vector<double> xs, zs;
  for (int i = 0; i <= g.nx; ++i) xs.push_back(px(i));
  for (int k = 0; k <= g.nz; ++k) zs.push_back(pz(k));
  AddApron(h, xs, zs, &mesh);

  // The markers the game moves: the golfer, ball and shadow start on the tee,
  // the flag and cup stand at the cup.
  auto onGround = [&](Vec2 p) { return std::array<float, 3>{float(p.x), float(g.GroundY(p.x, p.z)), float(p.z)}; };
  mesh.sprites.push_back({"swing", "swing0", 2.0f, 4.0f, {onGround(h.tee)}});
  mesh.sprites.push_back({"ball", "ball", 0.41f, 0.83f, {onGround(h.tee)}});
  mesh.sprites.push_back({"shadow", "shadow", 0.41f, 0.83f, {onGround(h.tee)}});
  mesh.sprites.push_back({"holeflag", "holeflag", 1.5f, 3.0f, {onGround(h.cup)}});
  mesh.sprites.push_back({"holecup", "holecup", 0.3f, 0.6f, {onGround(h.cup)}});
  AddTrees(h, g, &mesh);

  // The route: a point every 10 yards from the tee to the cup.
  for (size_t c = 0; c + 1 < h.corners.size(); ++c) {
    Vec2 a = h.corners[c], b = h.corners[c + 1];
    int n = std::max(1, int(std::round(std::hypot(b.x - a.x, b.z - a.z) / 10.0)));
    for (int j = 0; j < n; ++j)
      mesh.route.push_back(onGround({Lerp(a.x, b.x, double(j) / n), Lerp(a.z, b.z, double(j) / n)}));
  }
  mesh.route.push_back(onGround(h.cup));
  return mesh;
}

}  // namespace course
