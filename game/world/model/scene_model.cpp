/*
 * Manages a SceneModel's storage and group edits. ModelAllocate sizes it from header counts and
 * ModelRelease empties it. Lookups and transforms walk a group's polygon range through refs into
 * vertices. geometryVersion rises on each allocation, release and transform, so grids and draw
 * chunks built from older geometry get rebuilt.
 */
#include "game/world/model/scene_model.h"

#include <new>

#include "game/world/model/model_changes.h"

bool ModelAllocate(SceneModel* m, const ModelCounts& c) {
  // Counts are checked before anything is released, so bad counts leave the model untouched.
  if (c.vertices < 0 || c.texCoords < 0 || c.polygons < 0 || c.groups < 0 || c.corners < 0 || c.sprites < 0 ||
      c.spritePoints < 0)
    return false;
  ModelRelease(m);
  try {
    // Vertices and texture coordinates are sized for the reader to fill; the other arrays are only
    // reserved and grow by push_back.
    m->vertices.resize(static_cast<size_t>(c.vertices));
    m->texCoords.resize(static_cast<size_t>(c.texCoords));
    m->polygons.reserve(static_cast<size_t>(c.polygons));
    m->planes.reserve(static_cast<size_t>(c.polygons));
    m->refs.reserve(static_cast<size_t>(c.corners));
    m->groups.reserve(static_cast<size_t>(c.groups));
    m->sprites.reserve(static_cast<size_t>(c.sprites));
    m->spritePoints.reserve(static_cast<size_t>(c.spritePoints));
  } catch (const std::bad_alloc&) {
    ModelRelease(m);
    return false;
  }
  m->polygonCapacity = c.polygons;
  m->refCapacity = c.corners;
  m->geometryVersion++;
  return true;
}

void ModelRelease(SceneModel* m) {
  // The version survives the reset, plus one, so it never repeats a value a cache recorded.
  uint64_t version = m->geometryVersion + 1;
  *m = SceneModel{};
  m->geometryVersion = version;
}

int FindGroup(const SceneModel& m, uint32_t hash) {
  for (size_t i = 0; i < m.groups.size(); ++i)
    if (m.groups[i].nameHash == hash) return static_cast<int>(i);
  return -1;
}

SpriteRecord* FindSprite(SceneModel& m, uint32_t hash) {
  for (auto& s : m.sprites)
    if (s.nameHash == hash) return &s;
  for (auto& s : m.sprites2)
    if (s.nameHash == hash) return &s;
  return nullptr;
}

bool GroupBox(const SceneModel& m, const PolygonGroup& g, Vec3* mn, Vec3* mx) {
  bool any = false;
  for (int p = g.firstPolygon; p < g.firstPolygon + g.polygonCount; ++p) {
    const ModelPolygon& poly = m.polygons[static_cast<size_t>(p)];
    for (int k = 0; k < poly.count; ++k) {
      const ModelVertex& v = m.vertices[static_cast<size_t>(m.refs[static_cast<size_t>(poly.firstRef + k)].vertex)];
      Vec3 q{v.x, v.y, v.z};
      if (!any) {
        *mn = *mx = q;
        any = true;
      } else {
        *mn = Vec3Min(*mn, q);
        *mx = Vec3Max(*mx, q);
      }
    }
  }
  return any;
}

void TransformGroup(SceneModel* m, const PolygonGroup& g, const Transform& t) {
  NoteModelChange();
  std::vector<uint8_t> done(m->vertices.size(), 0);
  for (int p = g.firstPolygon; p < g.firstPolygon + g.polygonCount; ++p) {
    const ModelPolygon& poly = m->polygons[static_cast<size_t>(p)];
    for (int k = 0; k < poly.count; ++k) {
      // The mask keeps a vertex shared by several of the group's polygons from being transformed
      // twice.
      size_t vi = static_cast<size_t>(m->refs[static_cast<size_t>(poly.firstRef + k)].vertex);
      if (done[vi]) continue;
      done[vi] = 1;
      ModelVertex& v = m->vertices[vi];
      Vec3 q = TransformPoint(t, Vec3{v.x, v.y, v.z});
      v.x = q.x;
      v.y = q.y;
      v.z = q.z;
    }
  }
  // Planes are rebuilt only after every vertex has moved, since each one uses all of its polygon's
  // corners.
  for (int p = g.firstPolygon; p < g.firstPolygon + g.polygonCount; ++p) PolygonGeometry(m, p);
  m->geometryVersion++;
}

void SetGroupsHidden(SceneModel* m, const int* types, int count, bool hidden) {
  for (auto& g : m->groups)
    for (int i = 0; i < count; ++i)
      if (g.surfaceType == types[i]) {
        if (hidden)
          g.flags |= kGroupHidden;
        else
          g.flags &= ~kGroupHidden;
      }
}
