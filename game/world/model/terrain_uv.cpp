/*
 * Gives each textured group's corners texture coordinates by projecting vertex x and z onto the
 * model's box, so the pattern ignores height.
 */
#include "game/world/model/terrain_uv.h"

void GenerateTerrainUV(SceneModel* m, int group, int w, int h) {
  if (group < 0 || group >= static_cast<int>(m->groups.size())) return;
  const PolygonGroup& g = m->groups[static_cast<size_t>(group)];
  const float ex = m->boxMax.x - m->boxMin.x, ez = m->boxMax.z - m->boxMin.z;
  // Written as !(e > 0) so that a NaN extent also counts as flat.
  const bool flat = !(ex > 0) || !(ez > 0);
  const float su = flat ? 0 : static_cast<float>(w) / ex, sv = flat ? 0 : static_cast<float>(h) / ez;
  for (int p = g.firstPolygon; p < g.firstPolygon + g.polygonCount; ++p) {
    const ModelPolygon& poly = m->polygons[static_cast<size_t>(p)];
    for (int k = 0; k < poly.count; ++k) {
      const VertexRef& r = m->refs[static_cast<size_t>(poly.firstRef + k)];
      if (r.texCoord < 0) continue;
      const ModelVertex& v = m->vertices[static_cast<size_t>(r.vertex)];
      TexCoord& t = m->texCoords[static_cast<size_t>(r.texCoord)];
      // With x from 0 to 1000 and width 256, su is 0.256, so x = 500 gives u = 500 * 0.256 * 80 =
      // 10240, which is forty widths.
      t.u = (v.x - m->boxMin.x) * su * 80;
      t.v = (v.z - m->boxMin.z) * sv * 80;
    }
  }
}

void GenerateAllTerrainUV(SceneModel* m, const TextureTable& textures) {
  for (size_t i = 0; i < m->groups.size(); ++i) {
    int t = m->groups[i].texture;
    // Groups with no texture, or with an index outside the table, are left alone.
    if (t < 0 || t >= static_cast<int>(textures.entries.size())) continue;
    const TextureEntry& e = textures.entries[static_cast<size_t>(t)];
    GenerateTerrainUV(m, static_cast<int>(i), e.width, e.height);
  }
}
