/*
 * Generates a hole as specs, writes them in the renderer's file formats and loads them back
 * through the real readers into a ready-to-draw LoadedScene. TerrainSpec builds a triangle grid
 * sorted into four surface groups by SurfaceAt, plus tree and marker sprites. LibrarySpec builds
 * the arrow and circle meshes, and SceneTextureSet paints checker textures, a sky strip and sprite
 * images. LookDownTheHole only moves the camera of the viewport that LoadScene sets up, so
 * LoadScene comes first.
 */
#include "tests/render/testkit/terrain_scene.h"

#include <cmath>
#include <utility>

#include "game/media/hash/name_hash.h"

#include "game/render/raster/colour.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/publish.h"

namespace {

// The terrain spans x from -60 to 60 and z from 20 down to -300.
constexpr float kHalfWidth = 60, kLength = 320, kTeeZ = 20;

// The checks run in order, so the pond disc (radius 15 around x 20, z -150) wins over the green
// disc around the pin. Next comes a fairway band 18 units either side of a sine-wobbled centre
// line; everything else is rough.
const char* SurfaceAt(float x, float z) {
  if ((x - 20) * (x - 20) + (z + 150) * (z + 150) < 15 * 15) return "water";
  if ((x - kPinX) * (x - kPinX) + (z - kPinZ) * (z - kPinZ) < 14 * 14) return "green";
  if (std::fabs(x + 5 * std::sin(z * 0.02f)) < 18) return "fair";
  return "rough";
}

const char* TextureOf(const std::string& surface) {
  if (surface == "water") return "watertex";
  if (surface == "green") return "greentex";
  if (surface == "fair") return "fairtex";
  return "roughtex";
}

}  // namespace

// The pond floor is flat at -0.5 out to radius 17, a margin beyond its surface disc of 15.
// Elsewhere the height is a sine-cosine swell plus a ramp that rises with |x|.
float TerrainHeight(float x, float z) {
  if ((x - 20) * (x - 20) + (z + 150) * (z + 150) < 17 * 17) return -0.5f;
  return 2.0f * std::sin(x * 0.07f) * std::cos(z * 0.03f) + 0.02f * std::fabs(x);
}

// Builds a grid of (cells + 1) by (2 cells + 1) vertices, with row j at z = 20 - j dz. For
// example, cells 10 gives dx 12, dz 16 and 231 vertices.
SceneSpec TerrainSpec(int cells, int trees) {
  SceneSpec s;
  const int nx = cells, nz = cells * 2;
  const float dx = 2 * kHalfWidth / nx, dz = kLength / nz;
  for (int j = 0; j <= nz; ++j)
    for (int i = 0; i <= nx; ++i) {
      const float x = -kHalfWidth + i * dx, z = kTeeZ - j * dz;
      s.vertices.push_back({x, TerrainHeight(x, z), z});
      // Intensity is 150 plus 60 times the height difference across two units of x, clamped to
      // 0..255; a difference of 1.5 gives 240.
      const float slope = TerrainHeight(x + 1, z) - TerrainHeight(x - 1, z);
      int light = 150 + static_cast<int>(slope * 60);
      s.intensity.push_back(static_cast<uint8_t>(light < 0 ? 0 : (light > 255 ? 255 : light)));
    }
  const char* names[] = {"water", "rough", "fair", "green"};
  const uint8_t colours[4][3] = {{40, 90, 220}, {40, 120, 30}, {60, 170, 50}, {90, 220, 90}};
  for (int i = 0; i < 4; ++i) {
    SpecGroup g;
    g.name = names[i];
    g.textured = true;
    g.texture = TextureOf(names[i]);
    for (int c = 0; c < 3; ++c) g.colour[c] = colours[i][c];
    s.groups.push_back(g);
  }
  auto id = [nx](int i, int j) { return j * (nx + 1) + i; };
  for (int j = 0; j < nz; ++j)
    for (int i = 0; i < nx; ++i) {
      const float cx = -kHalfWidth + (i + 0.5f) * dx, cz = kTeeZ - (j + 0.5f) * dz;
      const std::string surface = SurfaceAt(cx, cz);
      // Both triangles of a cell go to the group named after the surface at the cell centre. The
      // four names are distinct, so exactly one group matches.
      for (auto& g : s.groups)
        if (g.name == surface) {
          // Corners run so that the normal faces up (z decreases with j).
          g.polygons.push_back({{id(i, j), id(i + 1, j), id(i, j + 1)}, {}});
          g.polygons.push_back({{id(i + 1, j), id(i + 1, j + 1), id(i, j + 1)}, {}});
        }
    }
  SpecSprite tree{"tree", "tree", {}, 2.5f, 7.0f, false};
  for (int t = 0; t < trees; ++t) {
    // Trees alternate sides at x = ±(30 + 7t mod 25) and step down the hole by 37t mod 280 from z
    // 0. Tree 1 sits at x 37, z -37.
    const float x = (t % 2 ? 1 : -1) * (30 + (t * 7) % 25), z = kTeeZ - 20 - (t * 37) % 280;
    tree.points.push_back({x, TerrainHeight(x, z), z});
  }
  // One sprite holds every tree point, and none is added for zero trees, so the marker sprites
  // then start at index 0.
  if (trees > 0) s.sprites.push_back(tree);
  auto marker = [&s](const char* name, const char* tex, Vec3 p) {
    s.sprites.push_back(SpecSprite{name, tex, {p}, 1.0f, 1.0f, false});
  };
  // Three markers share the ball texture and sit at the origin; the flag stands at the pin.
  marker("ball", "ball", {0, TerrainHeight(0, 0), 0});
  marker("shadow", "ball", {0, TerrainHeight(0, 0), 0});
  marker("swing", "ball", {0, TerrainHeight(0, 0), 0});
  marker("holeflag", "holeflag", {kPinX, TerrainHeight(kPinX, kPinZ), kPinZ});
  return s;
}

SceneSpec LibrarySpec() {
  SceneSpec s;
  SpecGroup arrow{"arrow", false, "", true, {0, 255, 0}, 0, {}};
  // Shaft of ten quads along -z, then a head of four triangles, all facing up.
  // About four units long, so it fits the wind inset.
  for (int i = 0; i <= 10; ++i) {
    // Vertex pair i lies at z = 1.25 - 0.25 i, so the shaft runs from 1.25 to -1.25, and its last
    // pair has indices 20 and 21.
    s.vertices.push_back({-0.15f, 0, 1.25f - i * 0.25f});
    s.vertices.push_back({0.15f, 0, 1.25f - i * 0.25f});
  }
  for (int i = 0; i < 10; ++i) {
    const int a = i * 2;
    arrow.polygons.push_back({{a, a + 1, a + 3, a + 2}, {}});
  }
  // tip indexes the head's point at z -2.25; the next three vertices are two base corners and the
  // centre at z -1.25.
  const int tip = static_cast<int>(s.vertices.size());
  s.vertices.push_back({0, 0, -2.25f});
  s.vertices.push_back({-0.75f, 0, -1.25f});
  s.vertices.push_back({0.75f, 0, -1.25f});
  s.vertices.push_back({0, 0, -1.25f});
  arrow.polygons.push_back({{tip + 1, tip + 3, tip}, {}});
  arrow.polygons.push_back({{tip + 3, tip + 2, tip}, {}});
  arrow.polygons.push_back({{tip + 1, 20, tip + 3}, {}});
  arrow.polygons.push_back({{tip + 3, 21, tip + 2}, {}});
  s.groups.push_back(arrow);
  SpecGroup circle{"circle", false, "", true, {255, 255, 255}, 0, {}};
  const int base = static_cast<int>(s.vertices.size());
  // A ring of 16 segments between radii 2.0 and 2.6, raised to y 0.1. Index b wraps, so segment 15
  // joins back to the first pair.
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 16;
    s.vertices.push_back({2.0f * std::cos(a), 0.1f, 2.0f * std::sin(a)});
    s.vertices.push_back({2.6f * std::cos(a), 0.1f, 2.6f * std::sin(a)});
  }
  for (int i = 0; i < 16; ++i) {
    const int a = base + i * 2, b = base + ((i + 1) % 16) * 2;
    circle.polygons.push_back({{a, b, b + 1, a + 1}, {}});
  }
  s.groups.push_back(circle);
  return s;
}

Bytes SceneTextureSet() {
  std::vector<SpecImage> images;
  images.push_back(Checker("fairtex", 64, 8, Pack(6, 40, 6), Pack(8, 46, 8)));
  images.push_back(Checker("roughtex", 64, 4, Pack(5, 30, 4), Pack(7, 26, 5)));
  images.push_back(Checker("greentex", 32, 4, Pack(10, 54, 10), Pack(11, 58, 11)));
  images.push_back(Checker("watertex", 32, 8, Pack(4, 20, 26), Pack(6, 28, 30)));
  SpecImage sky{"mountain", 480, 190, {}, {}};
  for (int y = 0; y < 190; ++y)
    for (int x = 0; x < 480; ++x) {
      // Row 0 is the top of the sky; hills rise from the strip's lower rows.
      const int ridge = 140 + static_cast<int>(12 * std::sin(x * 0.05) + 6 * std::sin(x * 0.13));
      sky.pixels.push_back(y > ridge ? Pack(9, 22 + (y - 120) / 8, 12) : Pack(8 + y / 12, 24 + y / 7, 31));
    }
  images.push_back(sky);
  // The tree, ball and flag images start filled with this value and paint their shapes over it;
  // the ob_mark checker alternates white with it.
  const uint16_t key = Pack(31, 0, 31);
  SpecImage tree{"tree", 32, 32, std::vector<uint16_t>(32 * 32, key), {}};
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int half = y / 2;  // row 0 is the top: a cone that widens downwards
      // Rows 0 to 25 hold the cone with half-width y / 2, so row 24 spans x 4 to 28. Rows 26 to 31
      // hold a trunk three pixels wide.
      if (y < 26 && std::abs(x - 16) <= half)
        tree.pixels[static_cast<size_t>(y) * 32 + x] = Pack(2, 24 + (x + y) % 8, 4);
      if (y >= 26 && std::abs(x - 16) <= 1) tree.pixels[static_cast<size_t>(y) * 32 + x] = Pack(14, 20, 6);
    }
  images.push_back(tree);
  SpecImage ball{"ball", 8, 8, std::vector<uint16_t>(64, key), {}};
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x - 3.5) * (x - 3.5) + (y - 3.5) * (y - 3.5) < 12) ball.pixels[static_cast<size_t>(y) * 8 + x] = 0xFFFF;
  images.push_back(ball);
  SpecImage flag{"holeflag", 16, 16, std::vector<uint16_t>(256, key), {}};
  for (int y = 0; y < 16; ++y) {
    flag.pixels[static_cast<size_t>(y) * 16 + 4] = 0xFFFF;
    if (y < 6)
      for (int x = 5; x < 13; ++x) flag.pixels[static_cast<size_t>(y) * 16 + x] = Pack(31, 0, 0);
  }
  images.push_back(flag);
  images.push_back(Checker("ob_mark", 16, 4, 0xFFFF, key));
  return WriteTextureSet(22, images);
}

// The textures are read first because both model readers are handed the table. With withTextures
// false, the table is left as the caller passed it.
bool LoadScene(LoadedScene* s, int cells, int trees, bool withTextures) {
  if (withTextures) {
    const Bytes set = SceneTextureSet();
    if (!TextureReadSet(&s->textures, set.data(), set.size(), true)) return false;
  }
  const Bytes hole = WriteHoleModel(TerrainSpec(cells, trees), 3);
  if (!ReadHoleModel(hole.data(), hole.size(), 3, s->textures, &s->course, nullptr)) return false;
  // As the hole loader does: the first water group goes last.
  for (size_t i = 0; i < s->course.groups.size(); ++i)
    if (s->course.groups[i].nameHash == NameHash("water")) {
      // Swapping puts the former last group in the water group's place, while the other groups
      // keep their order.
      std::swap(s->course.groups[i], s->course.groups.back());
      break;
    }
  const Bytes lib = WriteObjectLibrary(LibrarySpec());
  const Vec3 pin{kPinX, TerrainHeight(kPinX, kPinZ), kPinZ};
  if (!PrepareHoleObjects(lib.data(), lib.size(), s->textures, &s->course, &s->library, pin, &s->objects)) return false;
  // The circle group is found through the index that PrepareHoleObjects reports and is forced to
  // white.
  s->library.groups[static_cast<size_t>(s->objects.circleGroup)].flatColour = 0xFFFF;
  // Untextured groups (no texture set) get a colour from their surface.
  for (auto& g : s->course.groups)
    g.flatColour = Pack(static_cast<int>(g.colour & 31), static_cast<int>((g.colour >> 5) & 31) * 2,
                        static_cast<int>((g.colour >> 10) & 31));
  s->viewport = ViewportNew();
  ViewportConfigure(&s->viewport, 240, 320, 1.0f);
  ViewportSetCentre(&s->viewport, 0, 0);
  // The scene owns the target buffer; its 240 by 320 size matches the viewport configured above.
  s->target.assign(240 * 320, 0);
  ContextInit(&s->ctx, &s->textures, &s->viewport);
  ContextSetTarget(&s->ctx, s->target.data(), 240, 320, 16);
  ContextAllocZBuffer(&s->ctx);
  ContextSetMode(&s->ctx, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(&s->ctx, kSpriteDepth);
  return true;
}

void LookDownTheHole(LoadedScene* s) {
  // The eye stands at z 30, ten units behind the tee row at z 20, and 8 units above the ground
  // there.
  const Vec3 eye{0, TerrainHeight(0, 30) + 8, 30};
  CameraSet(&s->viewport.camera, eye, eye + Vec3{0, 10, 0}, Vec3{0, 0, -120});
}
