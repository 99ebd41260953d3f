/*
 * SampleGreenGrid fills the context's shared grid with ground points of the green group, row by
 * row along the camera's right and forward axes. DrawGreenGrid later joins those points, using the
 * count stored with them.
 */
#include "game/render/draw/green_grid.h"

#include "game/media/hash/name_hash.h"
#include "game/render/draw/line3d.h"
#include "game/world/model/ground_query.h"

void SampleGreenGrid(RenderContext* c, const Camera& cam, SceneModel* m, int n, Vec3 centre) {
  if (n < 0) n = 0;
  while (n * n > kGreenGridMax) --n;
  GreenGrid& g = c->grid;
  g.count = n;
  const int green = FindGroup(*m, NameHash("green"));
  const Vec3 stepRight = cam.right * c->gridSpacing;
  const Vec3 stepForward = cam.back * -c->gridSpacing;
  Vec3 rowStart = centre + cam.right * static_cast<float>(-(n / 2));
  for (int row = 0; row < n; ++row) {
    Vec3 p = rowStart;
    for (int col = 0; col < n; ++col) {
      GroundHit hit;
      if (green >= 0 && GroundQueryModel(*m, p.x, p.z, green, &hit)) g.points[row * n + col] = hit.point;
      p += stepRight;
    }
    rowStart += stepForward;
  }
}

void DrawGreenGrid(RenderContext* c) {
  const GreenGrid& g = c->grid;
  const int n = g.count;
  for (int row = 0; row < n; ++row)
    for (int col = 0; col < n; ++col) {
      const Vec3 p = g.points[row * n + col];
      // Only the right and lower neighbours are joined, so each edge is drawn once and n = 1 draws
      // nothing.
      if (col + 1 < n) Draw3DLine(c, p, g.points[row * n + col + 1], 0);
      if (row + 1 < n) Draw3DLine(c, p, g.points[(row + 1) * n + col], 0);
    }
}
