// The hole chunk's parse: what it takes from the bytes, and every kind of
// damage it refuses without reading outside them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "game/golf/ball/lie_table.h"
#include "game/golf/hole/hole_build.h"
#include "game/media/hash/name_hash.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// Each rectangle is a material name and two corners; water is listed first here, and the parse
// moves it last. The three lookups in the next test land in one group each: z -150 in water, -50
// in fair, -250 in green.
FieldSpec Sample() {
  return Field({{"water", -50, -100, 50, -200}, {"fair", -500, 500, 500, -100}, {"green", -500, -200, 500, -1000}});
}

// Overwrites four bytes at the offset in host byte order through memcpy, so the offset need not be
// aligned; the caller keeps at + 4 within the buffer.
void Put32(Bytes* b, size_t at, uint32_t v) { std::memcpy(b->data() + at, &v, 4); }

TEST(HoleChunk, ReadsRouteBoundsRectangleAndLiesWithWaterLast) {
  Hole h;
  ASSERT_TRUE(LoadField(Sample(), &h));
  EXPECT_EQ(h.variant, 3);
  ASSERT_EQ(h.route.size(), 3u);
  EXPECT_EQ(TeePosition(h), (Vec3{0, 0, 0}));
  EXPECT_EQ(CupPosition(h), (Vec3{0, 0, -300}));
  // From z -100 to the cup at z -300 is 200.
  EXPECT_FLOAT_EQ(DistanceToCup(h, {0, 0, -100}), 200);
  ASSERT_EQ(h.ob.size(), 4u);
  EXPECT_EQ(h.ob[2].x, 400);
  EXPECT_EQ(h.ob[2].z, -900);
  EXPECT_EQ(h.rect.zMax, 500);
  EXPECT_EQ(h.rect.xMin, -500);
  ASSERT_EQ(h.terrain.groups.size(), 3u);
  EXPECT_EQ(h.terrain.groups.back().nameHash, NameHash("water"));
  // groupLie runs parallel to terrain.groups, so the lie moves to the end together with the water
  // group.
  EXPECT_EQ(h.groupLie.back(), kLieWater);
  uint32_t lie = 0;
  float y = 1;
  ASSERT_TRUE(GroundLieAt(h, 0, -150, &lie, &y));
  EXPECT_EQ(lie, kLieWater);
  ASSERT_TRUE(GroundLieAt(h, 0, -50, &lie, &y));
  EXPECT_EQ(lie, kLieFair);
  ASSERT_TRUE(GroundLieAt(h, 0, -250, &lie, &y));
  EXPECT_EQ(lie, kLieGreen);
}

TEST(HoleChunk, RefusesDamage) {
  const Bytes good = HoleChunkBytes(Sample());
  // Offsets below count from the end of this 6-byte tag: the header size sits first, the route
  // count at 40, the bound count at 44, the rectangle from 52 and the route points from 80, each
  // point's second float at +4.
  constexpr size_t kHeader = 6;
  const float nan = std::nanf("");
  uint32_t nanBits;
  // The NaN's bit pattern is kept as an integer so Put32 can store it as raw bytes.
  std::memcpy(&nanBits, &nan, 4);
  const struct {
    const char* what;
    std::function<void(Bytes*)> damage;
  } cases[] = {
      {"unknown version tag", [](Bytes* b) { (*b)[5] = '4'; }},
      {"header size 79", [](Bytes* b) { Put32(b, kHeader, 79); }},
      {"no route points", [](Bytes* b) { Put32(b, kHeader + 40, 0); }},
      {"two bound vertices", [](Bytes* b) { Put32(b, kHeader + 44, 2); }},
      {"route count past the chunk", [](Bytes* b) { Put32(b, kHeader + 40, 0x40000000); }},
      {"bound count past the chunk", [](Bytes* b) { Put32(b, kHeader + 44, 0xFFFFFFFF); }},
      {"route point not a number", [nanBits](Bytes* b) { Put32(b, kHeader + 80 + 4, nanBits); }},
      {"rectangle not a number", [nanBits](Bytes* b) { Put32(b, kHeader + 52, nanBits); }},
      {"terrain cut short", [](Bytes* b) { b->resize(b->size() - 20); }},
      {"chunk of the tag alone", [](Bytes* b) { b->resize(6); }},
  };
  // An empty texture table, so only the chunk bytes decide whether the parse succeeds.
  static TextureTable none;
  // One Hole is reused across every failed parse, and the final call shows that the undamaged
  // bytes still parse into it.
  Hole h;
  for (const auto& c : cases) {
    Bytes b = good;
    c.damage(&b);
    // An exact-size copy, so a read past the end shows under the sanitizers.
    std::vector<uint8_t> exact(b.begin(), b.end());
    EXPECT_FALSE(ParseHoleChunk(exact.data(), exact.size(), none, &h)) << c.what;
  }
  EXPECT_TRUE(ParseHoleChunk(good.data(), good.size(), none, &h));
}

// Of the five bound vertices, (300, -300) falls inside the water rectangle (250..350, -250..-350)
// and (600, -600) is past xMax 500, leaving three markers in input order, each at the fair group's
// height 2.
TEST(HoleBuild, BoundMarkersOnlyInsideTheRectangleAndOffTheWater) {
  FieldSpec f = Field({{"fair", -500, 500, 500, -1000, 2}, {"water", 250, -250, 350, -350, 3}});
  f.ob = {{-300, 300}, {300, 300}, {300, -300}, {600, -600}, {-300, -600}};
  const Bytes chunk = HoleChunkBytes(f), library = BuiltData("odata.bno");
  static TextureTable none;
  Hole h;
  ASSERT_TRUE(BuildHole(0, HoleSource{chunk.data(), chunk.size(), library.data(), library.size(), &none}, &h));
  EXPECT_EQ(h.number, 1);
  ASSERT_EQ(h.obMarkers.size(), 3u);  // (300, -300) is water, (600, -600) outside the rectangle
  EXPECT_EQ(h.obMarkers[0], (Vec3{-300, 2, 300}));
  EXPECT_EQ(h.obMarkers[2], (Vec3{-300, 2, -600}));
  // The edge from (300, -300) to (600, -600) crosses z -500 at x 500, so 550 lies outside the
  // polygon and 350 inside.
  EXPECT_FALSE(InsideObPolygon(h, 550, -500));  // the far vertex still shapes the bounds...
  EXPECT_TRUE(InsideObPolygon(h, 350, -500));   // ...both ways
  // The aim is the cup raised to the ground height 2.
  EXPECT_EQ(h.aim, (CupPosition(h) + Vec3{0, 2, 0}));
  // 1000 is the fair rectangle's width, from x -500 to 500.
  EXPECT_FLOAT_EQ(h.view.xExtent, 1000);
}

TEST(HoleChunk, TagIsHLAndTwoDigits) {
  // Bytes are packed lowest first: 'H' (0x48) is the low byte, then 'L' (0x4C), the tens digit and
  // the units digit, so hole 18 puts 0x31 then 0x38 on top.
  EXPECT_EQ(HoleChunkTag(1), 0x3130'4C48u);   // "HL01"
  EXPECT_EQ(HoleChunkTag(18), 0x3831'4C48u);  // "HL18"
}

}  // namespace
