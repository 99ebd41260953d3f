// The OBJB object-library reader.
#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "game/world/model/publish.h"
#include "game/world/objects/object_reader.h"
#include "tests/render/testkit/scene_files.h"

namespace {

SceneSpec Library() {
  SceneSpec s;
  s.vertices = {{0, 0, 0}, {0, 0, -1}, {1, 0.000001f, 0}, {1, 0, -1}};
  s.uv = {0, 0, 0, 4, 4, 0, 4, 4};
  SpecGroup plain{"circle", false, "", true, {255, 128, 8}, 0, {}};
  plain.polygons = {{{0, 2, 1}, {}}};
  SpecGroup tex{"arrow", true, "tex", false, {}, 0, {}};
  tex.polygons = {{{2, 3, 1}, {2, 3, 1}}};
  s.groups = {plain, tex};
  s.sprites = {SpecSprite{"tree", "tex", {{1, 0, 1}, {2, 0, 2}, {3, 0, 3}}, 0, 0, true},
               SpecSprite{"flag", "tex", {{5, 0, 5}}, 0, 0, false}};
  return s;
}

TEST(ObjectLibrary, ReadsGroupsSpritesAndPublishes) {
  TextureTable t;
  TextureAdd(&t, NameHash("tex"));
  SpecHeader h = HeaderFor(Library(), 0);
  h.h[7] = 1;  // one pair of strings: the untextured first group takes its last string
  const Bytes b = WriteObjectLibrary(Library(), &h);
  SceneModel m;
  ASSERT_TRUE(ReadObjectLibrary(b.data(), b.size(), t, &m));
  EXPECT_EQ(Published().model, &m);
  ASSERT_EQ(m.groups.size(), 2u);
  EXPECT_EQ(m.groups[0].nameHash, NameHash("circle"));
  EXPECT_EQ(m.groups[0].colour, (8u >> 3) << 10 | (128u >> 3) << 5 | (255u >> 3));
  EXPECT_EQ(m.groups[0].texture, -1);  // "pairsecond" is no texture
  EXPECT_EQ(m.refs[0].texCoord, -1);   // no texture-coordinate indices read
  EXPECT_EQ(m.groups[1].texture, 0);
  EXPECT_EQ(m.groups[1].colour, m.groups[0].colour);  // kept from the previous group
  EXPECT_EQ(m.refs[3].texCoord, 2);
  EXPECT_EQ(m.vertices[2].y, 0.0f);  // tiny components snap to 0
  // A count of -3 carries one extra word, then three points.
  ASSERT_EQ(m.sprites.size(), 2u);
  EXPECT_EQ(m.sprites[0].pointCount, 3);
  EXPECT_EQ(m.sprites[1].firstPoint, 3);
  EXPECT_EQ(m.spritePoints[3].position.x, 5.0f);
  EXPECT_EQ(m.spritePoints[0].halfWidth, 2.015f);
  EXPECT_EQ(m.spritePoints[0].height, 2.04f);
  // Box: union of the group boxes (no origin added).
  EXPECT_TRUE(m.boxMax == (Vec3{1, 0, 0}));
  EXPECT_TRUE(m.boxMin == (Vec3{0, 0, -1}));
  EXPECT_NE(FindSprite(m, NameHash("flag")), nullptr);
  EXPECT_EQ(FindGroup(m, NameHash("nothing")), -1);
}

TEST(ObjectLibrary, RefusesBadMagicMissingFilesAndDamage) {
  TextureTable t;
  SceneModel m;
  Bytes b = WriteObjectLibrary(Library());
  Bytes bad = b;
  bad[3] = 'C';
  EXPECT_FALSE(ReadObjectLibrary(bad.data(), bad.size(), t, &m));
  EXPECT_FALSE(ReadObjectFile("/nonexistent/odata.bno", t, &m));
  for (size_t cut = 0; cut < b.size(); cut += 5) EXPECT_FALSE(ReadObjectLibrary(b.data(), cut, t, &m)) << cut;
  bad = b;
  bad[35] = 0x40;  // H7: 2^30 string pairs that are not there
  EXPECT_FALSE(ReadObjectLibrary(bad.data(), bad.size(), t, &m));
  SceneSpec s = Library();
  s.groups[1].polygons[0].texCoords[0] = 4;  // past the four pairs
  bad = WriteObjectLibrary(s);
  EXPECT_FALSE(ReadObjectLibrary(bad.data(), bad.size(), t, &m));
}

}  // namespace
