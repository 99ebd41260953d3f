/*
 * Answers which polygon lies under a point (x, z) of a HoleModel, and at what height, without
 * testing every polygon. The constructor spreads each polygon's x/z bounding box over a uniform
 * grid that covers the vertices' extent. Query then tests only the polygons of the one cell that
 * holds the point. The index keeps a reference to the model, which must outlive it and stay
 * unchanged.
 */
#include "tools/course/ground_query.h"

#include <algorithm>
#include <cmath>


namespace course {

GroundIndex::GroundIndex(const HoleModel& m) : model_(m) {
  double x1 = -1e30, z1 = -1e30;
  x0_ = z0_ = 1e30;
  for (const auto& v : m.vertices) {
    x0_ = std::min(x0_, double(v.x));
    z0_ = std::min(z0_, double(v.z));
    x1 = std::max(x1, double(v.x));
    z1 = std::max(z1, double(v.z));
  }
  // An empty model leaves buckets_ empty, and Query takes that as no ground anywhere.
  if (m.vertices.empty()) return;
  // With a cell of 10, an extent of 95 gives int(9.5) + 1 = 10 cells, so the largest vertex still
  // falls inside the last cell.
  nx_ = std::max(1, int((x1 - x0_) / cell_) + 1);
  nz_ = std::max(1, int((z1 - z0_) / cell_) + 1);
  buckets_.resize(size_t(nx_) * nz_);
  for (size_t g = 0; g < m.groups.size(); ++g)
    for (size_t p = 0; p < m.groups[g].polygons.size(); ++p) {
      double lx = 1e30, hx = -1e30, lz = 1e30, hz = -1e30;
      for (int i : m.groups[g].polygons[p]) {
        lx = std::min(lx, double(m.vertices[i].x));
        hx = std::max(hx, double(m.vertices[i].x));
        lz = std::min(lz, double(m.vertices[i].z));
        hz = std::max(hz, double(m.vertices[i].z));
      }
      // A polygon is listed in every cell its bounding box touches; the min keeps float rounding
      // at the far edge from indexing past the grid.
      for (int k = int((lz - z0_) / cell_); k <= std::min(nz_ - 1, int((hz - z0_) / cell_)); ++k)
        for (int i = int((lx - x0_) / cell_); i <= std::min(nx_ - 1, int((hx - x0_) / cell_)); ++i)
          buckets_[size_t(k) * nx_ + i].push_back({int(g), int(p)});
    }
}

bool GroundIndex::Query(double x, double z, GroundHit* hit) const {
  if (buckets_.empty()) return false;
  // floor rather than truncation, so a point just below x0_ gets index -1 and is rejected instead
  // of landing in cell 0.
  int i = int(std::floor((x - x0_) / cell_)), k = int(std::floor((z - z0_) / cell_));
  if (i < 0 || k < 0 || i >= nx_ || k >= nz_) return false;
  const double kEdge = 1e-4;  // points on a shared edge belong to either side
  for (const Ref& ref : buckets_[size_t(k) * nx_ + i]) {
    const auto& poly = model_.groups[ref.group].polygons[ref.polygon];
    int sign = 0;
    bool inside = true;
    // The point is inside when every edge that is not near zero gives a cross product of the same
    // sign, so either winding works. This is a test for convex polygons.
    for (size_t c = 0; c < poly.size() && inside; ++c) {
      const auto& a = model_.vertices[poly[c]];
      const auto& b = model_.vertices[poly[(c + 1) % poly.size()]];
      double cross = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
      if (std::abs(cross) <= kEdge) continue;
      int s = cross > 0 ? 1 : -1;
      if (sign == 0) sign = s;
      else if (s != sign) inside = false;
    }
    if (!inside) continue;
    // Height on the plane of the first three corners.
    const auto& a = model_.vertices[poly[0]];
    const auto& b = model_.vertices[poly[1]];
    const auto& c = model_.vertices[poly[2]];
    double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    hit->group = ref.group;
    hit->polygon = ref.polygon;
    // Solves the plane equation n·(p − a) = 0 for y. When the plane is vertical (ny near zero),
    // the height of the first corner is used instead.
    hit->y = std::abs(ny) > 1e-12 ? a.y - (nx * (x - a.x) + nz * (z - a.z)) / ny : a.y;
    return true;
  }
  return false;
}

}  // namespace course
