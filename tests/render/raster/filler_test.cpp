// The polygon walk and the filler members.
#include "game/render/raster/fillers.h"
#include "game/render/raster/routine_select.h"
#include "tests/render/raster/raster_fixture.h"

namespace {

using Fill = RasterTarget;

// Counter-clockwise as seen on the screen (down the left side first): the
// winding that front-facing polygons project to.
const ScreenVertex kSquare[] = {Fill::V(2, 2), Fill::V(2, 10), Fill::V(10, 10), Fill::V(10, 2)};

TEST_F(Fill, SquareCoversItsRowsAndColumnsOnce) {
  Raster().flatColour = 0xFFFF;
  FillFlat(kSquare, 4);
  // The last scanline of each edge is not drawn: rows 2..9; columns 2..10.
  EXPECT_EQ(Covered(), 8 * 9);
  EXPECT_EQ(At(2, 2), 0xFFFF);
  EXPECT_EQ(At(2, 10), 0);
}

TEST_F(Fill, DegenerateAndReversedPolygonsDrawNothing) {
  Raster().flatColour = 0xFFFF;
  const ScreenVertex flat[] = {V(1, 5), V(9, 5), V(14, 5)};
  FillFlat(flat, 3);
  const ScreenVertex reversed[] = {kSquare[3], kSquare[2], kSquare[1], kSquare[0]};
  FillFlat(reversed, 4);
  EXPECT_EQ(Covered(), 0);
}

TEST_F(Fill, NeighboursSharingARowEdgeDoNotOverlap) {
  // Two halves of the square, one above the other, half-transparent: a
  // pixel drawn twice would show a different blend.
  Raster().flatColour = Pack(31, 63, 31);
  const ScreenVertex top[] = {V(2, 2), V(2, 6), V(10, 6), V(10, 2)};
  const ScreenVertex bottom[] = {V(2, 6), V(2, 10), V(10, 10), V(10, 6)};
  FillFlatHalf(top, 4);
  FillFlatHalf(bottom, 4);
  EXPECT_EQ(Covered(), 8 * 9);
  for (uint16_t p : pixels) EXPECT_TRUE(p == 0 || p == Pack(15, 31, 15)) << std::hex << p;
}

TEST_F(Fill, DepthTestIsStrict) {
  for (float& v : z) v = 0.5f;  // the square's own depth
  FillBilinear(kSquare, 4);
  EXPECT_EQ(Covered(), 0);
  for (float& v : z) v = 0.4999f;
  FillBilinear(kSquare, 4);
  EXPECT_EQ(At(5, 5), Pack(20, 40, 20));
  EXPECT_EQ(z[5 * W + 5], 0.5f);
}

TEST_F(Fill, FlatDepthTestedNeverWritesDepth) {
  Raster().flatColour = 0x1234;
  FillFlatDepth(kSquare, 4);
  EXPECT_EQ(At(5, 5), 0x1234);
  for (float v : z) EXPECT_EQ(v, 0.0f);
}

TEST_F(Fill, WaterOnlyWhereNothingWasDrawn) {
  At(5, 5) = Pack(0, 0, 31);
  z[5 * W + 5] = 0.1f;  // covered this frame, farther than the water
  At(6, 5) = Pack(0, 0, 31);
  const ScreenVertex water[] = {V(2, 2, 0.5f, 0, 0, 255), V(2, 10, 0.5f, 0, 0, 255), V(10, 10, 0.5f, 0, 0, 255),
                                V(10, 2, 0.5f, 0, 0, 255)};
  FillWater(water, 4);
  EXPECT_EQ(At(5, 5), Pack(0, 0, 31));
  // Elsewhere: average of (half texel + light) and what was there.
  const uint16_t lit = static_cast<uint16_t>(Half(Pack(20, 40, 20)) + LightAddend((255 << 10) | 0x3FF));
  EXPECT_EQ(At(6, 5), Average(lit, Pack(0, 0, 31)));
  EXPECT_EQ(At(7, 5), Average(lit, 0));
}

TEST_F(Fill, LitBilinearIsHalfTexelPlusLight) {
  EXPECT_EQ(LightAddend((255 << 10) | 0x3FF), Pack(15, 31, 15));
  EXPECT_EQ(LightAddend(0x3FF), 0);
  const ScreenVertex lit[] = {V(2, 2, 0.5f, 0, 0, 128), V(2, 10, 0.5f, 0, 0, 128), V(10, 10, 0.5f, 0, 0, 128),
                              V(10, 2, 0.5f, 0, 0, 128)};
  FillBilinearLit(lit, 4);
  EXPECT_EQ(At(4, 4), static_cast<uint16_t>(Pack(10, 20, 10) + LightAddend((128 << 10) | 0x3FF)));
}

TEST_F(Fill, TexelsComeFromPerspectiveCorrectCoordinates) {
  std::vector<uint16_t> t(16);
  for (int i = 0; i < 16; ++i) t[static_cast<size_t>(i)] = static_cast<uint16_t>(i + 1);
  SetTexture(t, 4, 4);
  // u runs 0..4 across the 8 pixels of a span (0..7 inclusive) at constant
  // depth: two pixels per texel.
  const ScreenVertex q[] = {V(0, 0, 0.5f, 0, 0), V(0, 4, 0.5f, 0, 0), V(7, 4, 0.5f, 4, 0), V(7, 0, 0.5f, 4, 0)};
  FillNearest(q, 4);
  EXPECT_EQ(At(0, 0), 1);
  EXPECT_EQ(At(2, 0), 2);
  EXPECT_EQ(At(7, 0), 4);
}

TEST_F(Fill, FarOffTargetPolygonsAreClippedSafely) {
  Raster().flatColour = 0xFFFF;
  const ScreenVertex huge[] = {V(-400000, -400000), V(-400000, 400000), V(400000, 400000), V(400000, -400000)};
  FillFlat(huge, 4);
  FillBilinear(huge, 4);
  EXPECT_EQ(Covered(), W * H);
  const ScreenVertex tooMany[21] = {};
  FillFlat(tooMany, 21);  // more than a screen polygon holds: refused
}

TEST_F(Fill, TexturedMembersWithoutTextureOrDepthDrawNothing) {
  Raster().slot1.pixels = nullptr;
  FillNearest(kSquare, 4);
  SetTexture(std::vector<uint16_t>(16, 7), 4, 4);
  Raster().zbuffer = nullptr;
  FillBilinearLit(kSquare, 4);
  EXPECT_EQ(Covered(), 0);
}

TEST(RoutineTable, PicksTheMemberForModeAndFlags) {
  const PolygonFiller prev = FillNearest;
  struct {
    int mode, flags;
    SetupKind setup;
    PolygonFiller filler;
  } rows[] = {
      {0, 3, SetupKind::kFlat, nullptr},
      {1, 0, SetupKind::kFlat, FillFlat},
      {1, 1, SetupKind::kFlat, FillFlatDepth},
      {1, 16, SetupKind::kFlat, FillFlatHalf},
      {1, 17 | 64, SetupKind::kFlat, FillFlatHalfDepth},
      {2, 3, SetupKind::kTextured, FillBilinear},
      {2, 2, SetupKind::kTextured, FillNearest},
      {2, 35, SetupKind::kTwoTexture, FillTwoTexture},
      {2, 67, SetupKind::kVertexLight, FillBilinearLit},
      {2, 579, SetupKind::kVertexLight, FillBilinearLit},
      {2, 195, SetupKind::kLightMap, FillNearestLit},
      {2, 323, SetupKind::kVertexLight, FillWater},
      {2, 451, SetupKind::kLightMap, FillWater},
      {2, 64, SetupKind::kTextured, prev},
  };
  for (const auto& r : rows) {
    const RoutineChoice c = SelectPolygonRoutines(r.mode, r.flags, prev);
    EXPECT_EQ(c.setup, r.setup) << r.mode << "/" << r.flags;
    EXPECT_EQ(c.filler, r.filler) << r.mode << "/" << r.flags;
  }
}

}  // namespace
