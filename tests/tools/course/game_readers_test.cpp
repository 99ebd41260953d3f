// The texture sets and the object library read through the game's own
// readers (the holes are read through them by the course check).
#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "game/world/model/texture_table.h"
#include "game/world/objects/object_reader.h"
#include "tests/tools/course/course_fixture.h"
#include "tools/course/chunk_file.h"
#include "tools/course/texture.h"

namespace {

using course_test::Courses;

int Find(const TextureTable& t, const char* name) { return TextureFind(t, NameHash(name)); }

TEST(GameReaders, TextureSetsHoldWhatTheGameLooksUp) {
  const auto& set = course_test::CommonTextureSet();
  TextureTable t;
  ASSERT_TRUE(TextureReadSet(&t, set.data(), set.size(), true));
  for (const char* name : {"green",    "fair",    "bunker",   "rough",   "wild",  "forest", "tg",     "bridge",
                           "gr",       "water",   "mountain", "ob_mark", "ball",  "ball1",  "ball2",  "shadow",
                           "holeflag", "holecup", "tree1",    "tree2",   "tree3", "bush",   "swing0", "putt0"})
    EXPECT_GE(Find(t, name), 0) << name;
  const TextureEntry& sky = t.entries[size_t(Find(t, "mountain"))];
  EXPECT_EQ(sky.width, 480);
  EXPECT_GE(sky.height, 190);
  // The swing sprite reaches every golfer picture by a frame offset from "swing0".
  const char* frames[] = {"swing0", "swing1", "swing2", "swing3", "swing4",      "swing5",      "swing6",
                          "putt0",  "putt1",  "putt2",  "putt3",  "swing_turn1", "swing_turn2", "swing_turn3"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(Find(t, frames[i]), Find(t, "swing0") + i) << frames[i];
  for (const TextureEntry& e : t.entries) {
    if (e.nameHash == NameHash("mountain")) continue;
    EXPECT_EQ(e.width & (e.width - 1), 0) << "width of " << std::hex << e.nameHash;
    EXPECT_EQ(e.height & (e.height - 1), 0) << "height of " << std::hex << e.nameHash;
  }
  for (const char* sprite : {"ball", "shadow", "holeflag", "holecup", "ob_mark", "tree1", "bush", "swing0"}) {
    const TextureEntry& e = t.entries[size_t(Find(t, sprite))];
    EXPECT_EQ(e.width, e.height) << sprite << " is a billboard: square";
    EXPECT_EQ(e.texels[0], course::kKeyColour) << sprite << " is keyed by its top-left texel";
  }
  // A course's own set replaces pictures of the same names; it adds none.
  for (const auto& c : Courses()) {
    std::vector<uint8_t> own;
    std::string error;
    ASSERT_TRUE(course::GetChunk(c.file, "EXTX", &own, &error)) << error;
    size_t before = t.entries.size();
    EXPECT_TRUE(TextureReadSet(&t, own.data(), own.size(), false)) << c.stem;
    EXPECT_EQ(t.entries.size(), before) << c.stem;
  }
  TextureReleaseAll(&t);
}

TEST(GameReaders, ObjectLibraryHasTheArrowAndTheCircle) {
  const auto& lib = course_test::ObjectLibraryFile();
  TextureTable t;
  SceneModel m;
  ASSERT_TRUE(ReadObjectLibrary(lib.data(), lib.size(), t, &m));
  int arrow = FindGroup(m, NameHash("arrow"));
  ASSERT_GE(arrow, 0);
  ASSERT_GE(FindGroup(m, NameHash("circle")), 0);
  const PolygonGroup& g = m.groups[size_t(arrow)];
  ASSERT_GE(g.polygonCount, 13);
  // The opaque polygons 0 and 9-12 are the arrow's top; the half-transparent
  // rest are its sides and underside.
  for (int p = 0; p < g.polygonCount; ++p) {
    const Plane& plane = m.planes[size_t(m.polygons[size_t(g.firstPolygon + p)].plane)];
    bool top = p == 0 || (p >= 9 && p <= 12);
    EXPECT_EQ(plane.normal.y > 0.99f, top) << "arrow polygon " << p;
  }
  ModelRelease(&m);
}

}  // namespace
