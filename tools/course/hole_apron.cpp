#include "tools/course/hole_apron.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

namespace {

constexpr double kStrip = 25;      // yards from the grid's edge to the frame
constexpr double kFrameStep = 60;  // yards between the frame's outer lines
constexpr double kSideStep = 25;   // yards between the strip's outer vertices

struct Apron {
  const HoleLayout& h;
  HoleMesh* mesh;
  std::vector<double> X, Z;               // the frame's lines
  std::map<std::pair<int, int>, int> at;  // frame vertex (i, k) -> mesh vertex

  // The land the hole's edge has nearest to p: forest stays forest, any
  // other becomes wild.
  int MaterialNear(Vec2 p) const {
    Vec2 q{Clamp(p.x, h.rect[1], h.rect[3]), Clamp(p.z, h.rect[2], h.rect[0])};
    return h.MaterialAt(q) == kForest ? kForest : kWild;
  }

  int Vertex(int i, int k) {
    auto found = at.find({i, k});
    if (found != at.end()) return found->second;
    const Vec2 p{X[size_t(i)], Z[size_t(k)]};
    const double y = h.HeightAt(p);
    // Baked light as the grid's: slopes to the sun brighten.
    const double e = 3.0;
    const double sx = (h.HeightAt({p.x + e, p.z}) - h.HeightAt({p.x - e, p.z})) / (2 * e);
    const double sz = (h.HeightAt({p.x, p.z + e}) - h.HeightAt({p.x, p.z - e})) / (2 * e);
    const double n = std::sqrt(sx * sx + 1 + sz * sz);
    const double lit = (-sx * kSun[0] + kSun[1] - sz * kSun[2]) / n;
    const int m = MaterialNear(p);
    double v = MaterialLight(m) * (0.2 + 0.8 * std::max(0.0, lit) / kSun[1]);
    if (m == kForest) v *= 0.85;
    const int index = int(mesh->vertices.size());
    mesh->vertices.push_back({float(p.x), float(y), float(p.z), uint8_t(Clamp(std::round(v), 8, 255))});
    at[{i, k}] = index;
    return index;
  }

  // A triangle wound to face up, given to the material under its middle.
  void Triangle(int a, int b, int c) {
    const MeshVertex &A = mesh->vertices[size_t(a)], &B = mesh->vertices[size_t(b)], &C = mesh->vertices[size_t(c)];
    const double e1x = B.x - A.x, e1z = B.z - A.z, e2x = C.x - B.x, e2z = C.z - B.z;
    const double up = e1z * e2x - e1x * e2z;
    if (up == 0) return;  // no area seen from above
    if (up < 0) std::swap(b, c);
    const Vec2 mid{(A.x + B.x + C.x) / 3.0, (A.z + B.z + C.z) / 3.0};
    mesh->triangles[size_t(MaterialNear(mid))].push_back({a, b, c});
  }
  void Quad(int p00, int p10, int p01, int p11) {
    Triangle(p00, p01, p11);
    Triangle(p00, p11, p10);
  }
};

// Every step-th of the grid's lines, and always its last.
std::vector<int> Subsample(const std::vector<double>& lines, double spacing) {
  const double cell = (lines.back() - lines.front()) / double(lines.size() - 1);
  const int step = std::max(1, int(std::round(spacing / cell)));
  std::vector<int> picks;
  for (int i = 0; i + 1 < int(lines.size()); i += step) picks.push_back(i);
  picks.push_back(int(lines.size()) - 1);
  return picks;
}

// Lines outward from `edge` (excluded) in `direction`, the first kStrip away.
std::vector<double> Outward(double edge, double direction) {
  std::vector<double> v;
  for (double d = kStrip; d <= kApronReach + 1e-9; d += kFrameStep) v.push_back(edge + direction * d);
  return v;
}

}  // namespace

void AddApron(const HoleLayout& h, const std::vector<double>& xs, const std::vector<double>& zs, HoleMesh* mesh) {
  const int nx = int(xs.size()) - 1, nz = int(zs.size()) - 1;
  if (nx < 1 || nz < 1) return;
  auto grid = [&](int i, int k) { return k * (nx + 1) + i; };
  const std::vector<int> sx = Subsample(xs, kSideStep), sz = Subsample(zs, kSideStep);

  const size_t vertexCount = mesh->vertices.size();
  std::vector<size_t> triangleCounts;
  for (const auto& t : mesh->triangles) triangleCounts.push_back(t.size());
  Apron a{h, mesh, {}, {}, {}};
  // Frame lines: outer ones falling away on the low side, the strip's
  // subsampled grid lines, outer ones on the high side.
  std::vector<double> lowX = Outward(xs.front(), -1), lowZ = Outward(zs.front(), -1);
  a.X.assign(lowX.rbegin(), lowX.rend());
  for (int i : sx) a.X.push_back(xs[size_t(i)]);
  for (double x : Outward(xs.back(), 1)) a.X.push_back(x);
  a.Z.assign(lowZ.rbegin(), lowZ.rend());
  for (int k : sz) a.Z.push_back(zs[size_t(k)]);
  for (double z : Outward(zs.back(), 1)) a.Z.push_back(z);
  const int x0 = int(lowX.size()), z0 = int(lowZ.size());                // frame index of the grid's first line
  const int x1 = x0 + int(sx.size()) - 1, z1 = z0 + int(sz.size()) - 1;  // and its last

  // The strip along each side: the grid's edge vertices fanned to the
  // frame's first ring, kStrip out.
  struct Side {
    bool alongX;    // the side runs along x (bottom, top) or z (left, right)
    int fixedGrid;  // the grid line of the side
    int ringFrame;  // the frame line of the ring outside it
  };
  const Side sides[4] = {{true, 0, z0 - 1}, {true, nz, z1 + 1}, {false, 0, x0 - 1}, {false, nx, x1 + 1}};
  for (const Side& s : sides) {
    const std::vector<int>& picks = s.alongX ? sx : sz;
    const int first = s.alongX ? x0 : z0;
    auto fine = [&](int t) { return s.alongX ? grid(t, s.fixedGrid) : grid(s.fixedGrid, t); };
    auto ring = [&](int j) { return s.alongX ? a.Vertex(first + j, s.ringFrame) : a.Vertex(s.ringFrame, first + j); };
    for (size_t j = 0; j + 1 < picks.size(); ++j) {
      for (int t = picks[j]; t < picks[j + 1]; ++t) a.Triangle(fine(t), fine(t + 1), ring(int(j)));
      a.Triangle(fine(picks[j + 1]), ring(int(j) + 1), ring(int(j)));
    }
  }
  // The strip's corners.
  for (int cx : {0, 1})
    for (int cz : {0, 1}) {
      const int gi = cx ? nx : 0, gk = cz ? nz : 0;
      const int fi = cx ? x1 : x0, fk = cz ? z1 : z0, ri = cx ? x1 + 1 : x0 - 1, rk = cz ? z1 + 1 : z0 - 1;
      a.Quad(grid(gi, gk), a.Vertex(ri, fk), a.Vertex(fi, rk), a.Vertex(ri, rk));
    }
  // The frame: every cell outside the ring.
  for (int k = 0; k + 1 < int(a.Z.size()); ++k)
    for (int i = 0; i + 1 < int(a.X.size()); ++i) {
      const bool insideX = i >= x0 - 1 && i + 1 <= x1 + 1, insideZ = k >= z0 - 1 && k + 1 <= z1 + 1;
      if (insideX && insideZ) continue;
      a.Quad(a.Vertex(i, k), a.Vertex(i + 1, k), a.Vertex(i, k + 1), a.Vertex(i + 1, k + 1));
    }
  // A hole too large for its apron's indices keeps none rather than wrap.
  if (mesh->vertices.size() - vertexCount > size_t(kApronMaxVertices) || mesh->vertices.size() > 32767) {
    mesh->vertices.resize(vertexCount);
    for (size_t m = 0; m < triangleCounts.size(); ++m) mesh->triangles[m].resize(triangleCounts[m]);
  }
}

}  // namespace course
