/*
 * Keeps the single current PublishedModel, which PublishModel replaces whole and Published reads.
 */
#include "game/world/model/publish.h"

#include "game/world/model/ground_query.h"
#include "game/world/model/model_changes.h"

static PublishedModel g_published;

const PublishedModel& Published() { return g_published; }

void PublishModel(SceneModel* m) {
  // A null model publishes all-null pointers and zero counts.
  PublishedModel p;
  if (m) {
    p.model = m;
    p.vertices = m->vertices.data();
    p.vertexCount = static_cast<int>(m->vertices.size());
    p.polygons = m->polygons.data();
    p.polygonCount = static_cast<int>(m->polygons.size());
    p.planes = m->planes.data();
    p.texCoords = m->texCoords.data();
    p.texCoordCount = static_cast<int>(m->texCoords.size());
    p.refs = m->refs.data();
    p.refCount = static_cast<int>(m->refs.size());
    p.spritePoints = m->spritePoints.data();
    p.spritePointCount = static_cast<int>(m->spritePoints.size());
    // The grid is rebuilt only when the geometry changed since it was last built.
    if (m->grid.builtFrom != m->geometryVersion) BuildGroundGrid(m);
  }
  g_published = p;
  // Every publication counts as a change, even when the same model is published again.
  NoteModelChange();
}
