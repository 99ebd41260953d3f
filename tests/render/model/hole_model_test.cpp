// The hole terrain model reader, its four variants and damaged files.
#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "game/world/model/hole_model_reader.h"
#include "tests/render/testkit/scene_files.h"

namespace {

SceneSpec Small() {
  SceneSpec s;
  s.vertices = {{0, 0, 0}, {0, 0, -4}, {4, 1, 0}, {4, 1, -4}, {-2, 3, 2}};
  s.intensity = {10, 20, 30, 40, 50};
  s.uv = {0, 0, 0, 8, 8, 0, 8, 8, 1, 1};
  SpecGroup fair{"fair", true, "tex", true, {8, 16, 248}, 5, {}};
  fair.polygons = {{{0, 2, 1}, {4, 3, 2}}, {{2, 3, 1}, {0, 1, 2}}};
  SpecGroup plain{"water", false, "", false, {}, 0, {}};
  plain.polygons = {{{0, 2, 3, 1}, {}}};
  s.groups = {fair, plain};
  s.sprites = {SpecSprite{"tree", "tex", {{1, 0, -1}, {2, 0, -2}}, 5.9f, 6.2f, false},
               SpecSprite{"bush", "none", {{3, 0, -3}}, 1.5f, 2.0f, false}};
  return s;
}

TextureTable OneTexture() {
  TextureTable t;
  TextureAdd(&t, NameHash("other"));
  TextureAdd(&t, NameHash("tex"));
  return t;
}

TEST(HoleModel, VariantTags) {
  EXPECT_EQ(HoleModelVariant("OBJY10"), 0);
  EXPECT_EQ(HoleModelVariant("OBJY13"), 3);
  EXPECT_EQ(HoleModelVariant("OBJY14"), -1);
  EXPECT_EQ(HoleModelVariant("OBJB10"), -1);
}

TEST(HoleModel, EveryVariantReadsTheSameScene) {
  const TextureTable tex = OneTexture();
  for (int v = 0; v < 4; ++v) {
    SCOPED_TRACE(v);
    const Bytes b = WriteHoleModel(Small(), v);
    SceneModel m;
    size_t used = 0;
    ASSERT_TRUE(ReadHoleModel(b.data(), b.size(), v, tex, &m, &used));
    EXPECT_EQ(used, b.size());
    ASSERT_EQ(m.groups.size(), 2u);
    EXPECT_EQ(m.polygons.size(), 3u);
    EXPECT_EQ(m.polygonEnd, 3);
    const PolygonGroup& fair = m.groups[0];
    EXPECT_EQ(fair.nameHash, NameHash("fair"));
    EXPECT_EQ(fair.texture, 1);
    EXPECT_EQ(fair.colour, (248u >> 3) << 10 | (16u >> 3) << 5 | (8u >> 3));
    EXPECT_EQ(fair.flags, v >= 2 ? 5u : 0u);
    // The untextured group keeps the last texture read and the last colour.
    EXPECT_EQ(m.groups[1].texture, 1);
    EXPECT_EQ(m.groups[1].colour, fair.colour);
    EXPECT_EQ(m.groups[1].firstPolygon, 2);
    // Texture coordinates: in the file for OBJY10, one per vertex after it.
    EXPECT_EQ(m.texCoords.size(), v == 0 ? 5u : 5u);
    EXPECT_EQ(m.refs[0].texCoord, v == 0 ? 4 : 0);
    EXPECT_EQ(m.refs[6].texCoord, -1);  // untextured corner
    EXPECT_EQ(m.vertices[4].intensity, v == 3 ? 50 : 0);
    // Sprites: 5.x by 6.x becomes 8.5 by 14.
    ASSERT_EQ(m.sprites.size(), 2u);
    EXPECT_EQ(m.sprites[0].texture, 1);
    EXPECT_EQ(m.sprites[1].texture, -1);
    EXPECT_EQ(m.sprites[1].firstPoint, 2);
    EXPECT_EQ(m.spritePoints[0].halfWidth, 8.5f);
    EXPECT_EQ(m.spritePoints[1].height, 14.0f);
    EXPECT_EQ(m.spritePoints[2].halfWidth, 1.5f);
    // The box holds every corner and the origin (vertex 4 is in no polygon).
    EXPECT_TRUE(m.boxMin == (Vec3{0, 0, -4}));
    EXPECT_TRUE(m.boxMax == (Vec3{4, 1, 0}));
  }
}

TEST(HoleModel, DamagedFilesAreRefused) {
  const TextureTable tex = OneTexture();
  SceneModel m;
  auto refuses = [&](const Bytes& b, int v) { return !ReadHoleModel(b.data(), b.size(), v, tex, &m, nullptr); };

  SpecHeader h = HeaderFor(Small(), 3);
  h.h[1] = 1 << 28;  // more vertices than the bytes hold
  EXPECT_TRUE(refuses(WriteHoleModel(Small(), 3, &h), 3));
  h = HeaderFor(Small(), 3);
  h.h[3] = 2;  // fewer polygons than the groups carry
  EXPECT_TRUE(refuses(WriteHoleModel(Small(), 3, &h), 3));
  h = HeaderFor(Small(), 3);
  h.h[9] = -1;
  EXPECT_TRUE(refuses(WriteHoleModel(Small(), 3, &h), 3));

  SceneSpec s = Small();
  s.groups[0].polygons[0].vertices[1] = 5;  // vertex index out of range
  EXPECT_TRUE(refuses(WriteHoleModel(s, 1), 1));
  s = Small();
  s.groups[0].polygons[0].texCoords[1] = 9;  // texture coordinate out of range
  EXPECT_TRUE(refuses(WriteHoleModel(s, 0), 0));
  s = Small();
  s.vertices[0].x = std::numeric_limits<float>::infinity();
  EXPECT_TRUE(refuses(WriteHoleModel(s, 2), 2));

  const Bytes whole = WriteHoleModel(Small(), 3);
  for (size_t cut = 0; cut < whole.size(); cut += 7)
    EXPECT_TRUE(refuses(Bytes(whole.begin(), whole.begin() + static_cast<long>(cut)), 3)) << cut;
  EXPECT_TRUE(m.polygons.empty());  // a refused model is released
}

TEST(HoleModel, UnusedHeaderWordsMayHoldAnything) {
  const TextureTable tex = OneTexture();
  for (int v = 0; v < 4; ++v) {
    SCOPED_TRACE(v);
    SpecHeader h = HeaderFor(Small(), v);
    h.h[0] = -5;
    h.h[6] = -6;
    h.h[7] = -7;
    if (v >= 1) h.h[2] = 1 << 30;  // these variants keep one pair per vertex
    const Bytes b = WriteHoleModel(Small(), v, &h);
    SceneModel m;
    ASSERT_TRUE(ReadHoleModel(b.data(), b.size(), v, tex, &m, nullptr));
    EXPECT_EQ(m.polygons.size(), 3u);
    EXPECT_EQ(m.texCoords.size(), 5u);
  }
  // The first variant reads its pairs from the file, so H2 counts there.
  SpecHeader h = HeaderFor(Small(), 0);
  h.h[2] = 1 << 30;
  SceneModel m;
  const Bytes b = WriteHoleModel(Small(), 0, &h);
  EXPECT_FALSE(ReadHoleModel(b.data(), b.size(), 0, tex, &m, nullptr));
}

TEST(HoleModel, PolygonsThePoolCannotHoldAreSkippedAndNotCounted) {
  SceneSpec s = Small();
  SpecPolygon big;
  for (int i = 0; i < 17; ++i) big.vertices.push_back(i % 4);
  SpecPolygon tiny{{0, 1}, {}};
  s.groups[1].polygons.insert(s.groups[1].polygons.begin(), big);
  s.groups[1].polygons.push_back(tiny);
  const Bytes b = WriteHoleModel(s, 1);
  SceneModel m;
  ASSERT_TRUE(ReadHoleModel(b.data(), b.size(), 1, OneTexture(), &m, nullptr));
  EXPECT_EQ(m.groups[1].polygonCount, 1);
  EXPECT_EQ(m.polygons.size(), 3u);
  EXPECT_EQ(m.polygons[2].count, 4);
}

}  // namespace
