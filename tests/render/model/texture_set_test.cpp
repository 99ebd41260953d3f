// The texture table and the texture-set reader.
#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "game/world/model/texture_table.h"
#include "tests/render/testkit/scene_files.h"

namespace {

// Reads one set of each kind (22, 34, 51) into one table. Entries keep the order they were added
// in, so the second image is at index 1 and the third at index 2. Each entry is checked for its
// format and for texels turned into 16-bit colours.
TEST(TextureSet, ReadsAllThreeTypes) {
  TextureTable t;
  const Bytes s22 = WriteTextureSet(22, {Checker("a", 4, 2, 0x1234, 0x4321)});
  ASSERT_TRUE(TextureReadSet(&t, s22.data(), s22.size(), true));
  // Index 5 is past the two colours given on the next line, so texel 3 turns black. Texels 1 and 2
  // both use colour 1.
  SpecImage idx{"b", 2, 2, {0, 1, 1, 5}, {}};
  // Six palette bytes make two colours. Going by the checks below, the first is red (0xF800) and
  // the second is blue (0x001F).
  const Bytes s34 = WriteTextureSet(34, {idx}, {255, 0, 0, 0, 0, 255});
  ASSERT_TRUE(TextureReadSet(&t, s34.data(), s34.size(), false));
  // The image carries its own palette. Indices 1, 0, 0, 1 pick 0xF800 for texel 0 and 0x0001 for
  // texel 1.
  SpecImage own{"c", 2, 2, {1, 0, 0, 1}, {0x0001, 0xF800}};
  const Bytes s51 = WriteTextureSet(51, {own});
  ASSERT_TRUE(TextureReadSet(&t, s51.data(), s51.size(), false));
  ASSERT_EQ(t.entries.size(), 3u);
  // TextureFind gives an index into entries, or -1 for an unknown hash (checked at the end). The
  // cast assumes the name was found.
  const TextureEntry& a = t.entries[static_cast<size_t>(TextureFind(t, NameHash("a")))];
  EXPECT_EQ(a.format, kTexRgb565);
  // The width of 4 is stored as its log2, 2.
  EXPECT_EQ(a.log2Width, 2);
  EXPECT_EQ(a.texels[0], 0x1234);
  EXPECT_EQ(a.texels[2], 0x4321);
  const TextureEntry& b = t.entries[1];
  EXPECT_EQ(b.format, kTexPaletteSet);
  EXPECT_EQ(b.texels[0], 0xF800);  // red
  EXPECT_EQ(b.texels[1], 0x001F);  // blue
  EXPECT_EQ(b.texels[3], 0);       // past the palette: black
  const TextureEntry& c = t.entries[2];
  EXPECT_EQ(c.format, kTexPaletteOwn);
  EXPECT_EQ(c.texels[0], 0xF800);
  EXPECT_EQ(c.texels[1], 0x0001);
  EXPECT_EQ(TextureFind(t, NameHash("zz")), -1);
}

// A second set naming "a" again reuses the existing entry. Its width and texels are replaced, and
// no new entry is added. TextureAdd on a hash already present returns that entry's index, 0,
// rather than a new one.
TEST(TextureSet, ALaterSetReplacesPixelsOfTheSameName) {
  TextureTable t;
  const Bytes first = WriteTextureSet(22, {Checker("a", 2, 1, 1, 2)});
  const Bytes second = WriteTextureSet(22, {Checker("a", 4, 1, 7, 7)});
  ASSERT_TRUE(TextureReadSet(&t, first.data(), first.size(), false));
  ASSERT_TRUE(TextureReadSet(&t, second.data(), second.size(), false));
  ASSERT_EQ(t.entries.size(), 1u);
  EXPECT_EQ(t.entries[0].width, 4);
  EXPECT_EQ(t.entries[0].texels[5], 7);
  EXPECT_EQ(TextureAdd(&t, NameHash("a")), 0);
}

// The damaged copies each change one byte of a good set. A set cut short returns false, but the
// images read before the cut stay in the table.
TEST(TextureSet, BadOrDamagedSetsAreRefusedSafely) {
  TextureTable t;
  Bytes b = WriteTextureSet(22, {Checker("a", 4, 1, 1, 2), Checker("big", 8, 1, 1, 2)});
  Bytes bad = b;
  bad[0] = 18;
  EXPECT_FALSE(TextureReadSet(&t, bad.data(), bad.size(), false));
  bad = b;
  bad[1] = 23;
  EXPECT_FALSE(TextureReadSet(&t, bad.data(), bad.size(), false));
  // Cut inside the second image: the first stays, the second is not added.
  EXPECT_FALSE(TextureReadSet(&t, b.data(), b.size() - 1, false));
  // Only "a" remains: "big" lies past the cut, and the two damaged sets added nothing.
  EXPECT_EQ(t.entries.size(), 1u);
  // Sizes that are not powers of two (the sky strip is 480 wide) are kept;
  // an empty image is skipped.
  const Bytes odd = WriteTextureSet(22, {SpecImage{"sky", 3, 2, {1, 2, 3, 4, 5, 6}, {}}, SpecImage{"e", 0, 5, {}, {}}});
  ASSERT_TRUE(TextureReadSet(&t, odd.data(), odd.size(), false));
  EXPECT_GE(TextureFind(t, NameHash("sky")), 0);
  EXPECT_EQ(TextureFind(t, NameHash("e")), -1);
}

// Twelve adds should leave a capacity that is a multiple of five. TextureAttach succeeds on an
// existing index with depth 16 and copies the given pixels, leaving attached at -1. It fails for
// index 12, since only 0..11 exist, and for depth 24.
TEST(TextureTableOps, AttachAndGrowth) {
  TextureTable t;
  for (int i = 0; i < 12; ++i) TextureAdd(&t, static_cast<uint32_t>(i + 1));
  EXPECT_EQ(t.entries.capacity() % 5, 0u);
  const uint16_t px[4] = {1, 2, 3, 4};
  EXPECT_TRUE(TextureAttach(&t, 3, px, 2, 2, 16, 1));
  EXPECT_EQ(t.entries[3].attached, -1);
  EXPECT_EQ(t.entries[3].texels[3], 4);
  EXPECT_FALSE(TextureAttach(&t, 12, px, 2, 2, 16, 1));
  EXPECT_FALSE(TextureAttach(&t, 3, px, 2, 2, 24, 1));
  TextureReleaseAll(&t);
  EXPECT_TRUE(t.entries.empty());
}

}  // namespace
