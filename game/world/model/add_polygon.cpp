// The polygon-adding step shared by the hole loader and the object-library
// reader, and the plane rule both rely on.
#include "game/world/model/scene_model.h"

static Vec3 Corner(const SceneModel& m, const ModelPolygon& p, int i) {
  const ModelVertex& v = m.vertices[static_cast<size_t>(m.refs[static_cast<size_t>(p.firstRef + i)].vertex)];
  return {v.x, v.y, v.z};
}

void PolygonGeometry(SceneModel* m, int polygonIndex) {
  ModelPolygon& p = m->polygons[static_cast<size_t>(polygonIndex)];
  const int k = p.count;
  // Long polygons take their normal from the first nine corners only.
  const int mm = k > 10 ? 9 : k;
  Vec3 normal{0, 0, 0};
  bool found = false;
  for (int i = 0; i + 2 < mm && !found; ++i) {
    Vec3 e1 = Normalise(Corner(*m, p, i + 1) - Corner(*m, p, i));
    Vec3 e2 = Normalise(Corner(*m, p, i + 2) - Corner(*m, p, i + 1));
    float d = Dot(e1, e2);
    if (-0.999f < d && d < 0.999f) {
      normal = Normalise(Cross(e1, e2));
      found = true;
    }
  }
  if (!found) {
    // The wrap-around triple takes no window: a thin but bent polygon still
    // gets its normal (else it is never drawn and the ball falls through it).
    // Only a truly collinear polygon keeps the zero normal, which never
    // passes the back-face test.
    Vec3 e1 = Normalise(Corner(*m, p, mm - 1) - Corner(*m, p, mm - 2));
    Vec3 e2 = Normalise(Corner(*m, p, 0) - Corner(*m, p, mm - 1));
    normal = Normalise(Cross(e1, e2));
  }
  Plane& pl = m->planes[static_cast<size_t>(p.plane)];
  pl.normal = normal;
  pl.d = Dot(normal, Corner(*m, p, 0));

  Vec3 sum{0, 0, 0};
  for (int i = 0; i < k; ++i) sum += Corner(*m, p, i);
  p.centre = sum * (1.0f / static_cast<float>(k));
  float r2 = 0;
  for (int i = 0; i < k; ++i) {
    float d2 = DistanceSquared(p.centre, Corner(*m, p, i));
    if (d2 > r2) r2 = d2;
  }
  p.radiusSq = r2;
}

bool AddPolygon(SceneModel* m, const VertexRef* corners, int k, Vec3* boxMin, Vec3* boxMax) {
  if (k < 3 || k > kMaxPolygonCorners) return false;
  if (static_cast<int>(m->polygons.size()) >= m->polygonCapacity) return false;
  if (static_cast<int>(m->refs.size()) + k > m->refCapacity) return false;
  const int nv = static_cast<int>(m->vertices.size());
  const int nt = static_cast<int>(m->texCoords.size());
  for (int i = 0; i < k; ++i) {
    if (corners[i].vertex < 0 || corners[i].vertex >= nv) return false;
    if (corners[i].texCoord < -1 || corners[i].texCoord >= nt) return false;
  }
  ModelPolygon p{};
  p.plane = static_cast<int32_t>(m->planes.size());
  p.firstRef = static_cast<int32_t>(m->refs.size());
  p.count = k;
  m->refs.insert(m->refs.end(), corners, corners + k);
  m->planes.push_back(Plane{});
  m->polygons.push_back(p);
  int index = static_cast<int>(m->polygons.size()) - 1;
  PolygonGeometry(m, index);
  for (int i = 0; i < k; ++i) {
    const ModelVertex& v = m->vertices[static_cast<size_t>(corners[i].vertex)];
    Vec3 q{v.x, v.y, v.z};
    *boxMin = Vec3Min(*boxMin, q);
    *boxMax = Vec3Max(*boxMax, q);
  }
  m->geometryVersion++;
  return true;
}
