// The tools' readers (pictures, blocks, the archive, fonts) given damaged
// copies of real members: each either reads them or says why not, and never
// reads past what it was given (the sanitizer build checks that).

#include <gtest/gtest.h>

#include "datafile_fixture.h"
#include "tools/asset/block_read.h"
#include "tools/asset/fnt_text.h"
#include "tools/asset/font_list.h"
#include "tools/asset/rar_check.h"

using namespace asset;

namespace {

// Deterministic damage: cut short, or a few bytes changed.
Bytes Damage(const Bytes& in, uint32_t seed) {
  uint32_t s = seed * 2654435761u + 1;
  auto next = [&] { return s = s * 1664525u + 1013904223u; };
  Bytes b = in;
  if (seed % 3 == 0) {
    b.resize(b.empty() ? 0 : next() % b.size());
    return b;
  }
  for (int k = 0; k < 1 + static_cast<int>(seed % 4); ++k)
    if (!b.empty()) b[next() % std::min<size_t>(b.size(), 64 + seed % 4096)] = static_cast<uint8_t>(next() >> 24);
  return b;
}

TEST(DamagedInput, ReadersRefuseOrReadWithinBounds) {
  const Bytes* main = asset_test::Block("teeline2dat\\main\\main.blk");
  ASSERT_NE(main, nullptr);
  size_t size = 0;
  const uint8_t* lle = asset_test::FindMember(*main, "club1_n.lle", &size);
  ASSERT_NE(lle, nullptr);
  Bytes picture(lle, lle + size);
  const uint8_t* raw = asset_test::FindMember(*main, "infobar.raw", &size);
  ASSERT_NE(raw, nullptr);
  Bytes rawPicture(raw, raw + size);
  Bytes archive = WriteRar({{"a.blk", *asset_test::Block("teeline2dat\\button\\button.blk")}, {"b.raw", {1, 2, 3}}});
  std::vector<FontDef> fonts;
  std::string error;
  ASSERT_TRUE(ReadFontList(std::string(TEEL_SOURCE_DIR) + "/assets/fonts.txt", &fonts, &error));
  Bytes font;
  ASSERT_TRUE(BuildFont(fonts[0], TEEL_FONT_DIR, &font, &error));

  for (uint32_t seed = 0; seed < 400; ++seed) {
    Image img;
    Bytes p = Damage(picture, seed);
    DecodeLle(p.data(), p.size(), &img, nullptr, &error);
    Bytes r = Damage(rawPicture, seed);
    DecodeRaw(r.data(), r.size(), &img, &error);
    std::vector<BlockMember> entries;
    Bytes blk = Damage(*main, seed);
    ReadBlock(blk, &entries, &error);
    std::vector<RarMember> members;
    ReadStoredRar(Damage(archive, seed), &members, &error);
    FntText text;
    if (text.Load(Damage(font, seed))) {
      Image canvas(64, 16);
      text.Draw(canvas, 0, 0, 0xFFFF, "Ag");
    }
  }
}

}  // namespace
