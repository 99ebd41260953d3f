// The land past the hole's own model: a few large triangles from the edge of
// the model's box out to kHorizonReach in every direction, each side with
// the ground its edge has (the apron's wooded or wild land), darkening with
// distance. Without it a view from above shows the sky strip's mirrored half
// (read as a lake) and its stretched last row round the hole.
#pragma once

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

// World units from the model's box to the land's far edge: from 30 units
// above it the far edge lies within half a pixel of the horizon of the
// 240-wide view.
constexpr float kHorizonReach = 16000.0f;

// The land's look, taken from the model's own ground just inside each side
// of its box: sides -x, +x, -z, +z.
struct HorizonLand {
  bool present = false;  // false: no textured land along the box's edge
  float height = 0;      // the plane's: a little below the lowest edge ground
  Vec3 boxMin{0, 0, 0}, boxMax{0, 0, 0};
  int texture[4] = {-1, -1, -1, -1};
  int light[4] = {0, 0, 0, 0};  // the edge ground's baked light, 0..255
};

// Queries the model's ground (it need not be published). Water is never
// taken for land; a side without land takes that of the others.
HorizonLand HorizonLandOf(SceneModel& m, const TextureTable& textures);

// The row of the view where level ground meets the sky, far away: above the
// view (negative) when looking steeply down. The camera never rolls (its
// right axis is level), so it is one row across the view.
float HorizonRow(const Viewport& vp);

// The sky strip's upright rows (its panorama of far hills) may stand in
// front of the land this many rows below the horizon: the strip puts its
// wooded foot there in the golfer's views, and the land hides nothing more.
constexpr int kPanoramaOverlap = 24;
// The first row the land covers, given the rows of the strip's upright copy
// (DrawSkyStrip's count, 0 for none): the land takes every row below the
// panorama, and the panorama never reaches further below the horizon.
int HorizonLandTopRow(const Viewport& vp, int panoramaRows);

// Draws the land in rows topRow and below with the context's camera
// (beginning its view), textured, lit by vertex and depth-writing, the
// context's mode and flags restored. Nothing when the land is not present
// or the eye is not above it.
void DrawHorizonLand(RenderContext* c, const HorizonLand& land, int topRow);
