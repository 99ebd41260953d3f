// The ground under a point of a hole read back from its chunk: the polygon
// whose outline (seen from above) holds the point, its group and height.
// A bucket grid keeps each query to a few polygons.
#pragma once

#include <vector>

#include "tools/course/hole_chunk.h"

namespace course {

struct GroundHit {
  int group = -1;
  int polygon = -1;  // index within the group
  double y = 0;
};

class GroundIndex {
 public:
  explicit GroundIndex(const HoleModel& model);
  // False when no polygon lies under (x, z).
  bool Query(double x, double z, GroundHit* hit) const;

 private:
  struct Ref {
    int group, polygon;
  };
  const HoleModel& model_;
  double x0_ = 0, z0_ = 0, cell_ = 4;
  int nx_ = 0, nz_ = 0;
  std::vector<std::vector<Ref>> buckets_;
};

}  // namespace course
