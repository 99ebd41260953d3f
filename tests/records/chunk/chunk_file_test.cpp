// Reading chunks of a chunked record file on the device: tags, stored and
// packed payloads, and damaged files that must give nothing.
#include "game/records/chunk/chunk_file.h"

#include <cstdlib>

#include "tests/records/support/records_fixture.h"

namespace {

class ChunkFileTest : public RecordsTest {
 protected:
  // Reads `tag` from `bytes` written to a file; the payload as a vector,
  // and whether a buffer came back.
  bool Read(const std::vector<uint8_t>& bytes, uint32_t tag, std::vector<uint8_t>* payload) {
    WriteFile(kPath, bytes);
    uint32_t length = 123;
    uint8_t* data = ReadChunk(kPath, tag, &length);
    if (data == nullptr) {
      EXPECT_EQ(length, 0u);
      return false;
    }
    payload->assign(data, data + length);
    std::free(data);
    return true;
  }
  static constexpr const char16_t* kPath = u"\\Vareded\\test.crs";
};

TEST_F(ChunkFileTest, TagsAreLittleEndianWords) {
  EXPECT_EQ(kTagPars, 0x53524150u);
  EXPECT_EQ(ChunkTag("LOGO"), uint32_t('L') | uint32_t('O') << 8 | uint32_t('G') << 16 | uint32_t('O') << 24);
}

TEST_F(ChunkFileTest, FindsTheFirstChunkWithTheTagAfterOthers) {
  std::vector<uint8_t> file;
  AddChunk(&file, "SNAM", Text(u"lake"));
  AddChunk(&file, "PARS", Words({4, 3, 5}));
  AddChunk(&file, "PARS", Words({9}));
  std::vector<uint8_t> payload;
  ASSERT_TRUE(Read(file, kTagPars, &payload));
  EXPECT_EQ(payload, Words({4, 3, 5}));
}

TEST_F(ChunkFileTest, PackedPayloadComesBackUnpackedWithItsOwnLength) {
  std::vector<uint8_t> big(5000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i % 7 == 0 ? i : 'a');
  std::vector<uint8_t> file;
  AddChunk(&file, "SNAM", Text(u"x"));
  AddChunk(&file, "LOGO", big, true);
  ASSERT_LT(file.size(), big.size());  // stored length differs from the unpacked one
  std::vector<uint8_t> payload;
  ASSERT_TRUE(Read(file, kTagLogo, &payload));
  EXPECT_EQ(payload, big);
}

TEST_F(ChunkFileTest, DamagedOrIncompleteFilesGiveNothing) {
  std::vector<uint8_t> good;
  AddChunk(&good, "SNAM", Text(u"lake"));
  AddChunk(&good, "PARS", Words({4, 4}));

  std::vector<uint8_t> firstTooLong = good;
  firstTooLong[0] = 0xF0;  // first chunk's length points past the end
  std::vector<uint8_t> wantedTooLong;
  AddChunk(&wantedTooLong, "SNAM", Text(u"lake"));
  AddChunk(&wantedTooLong, "PARS", Words({4, 4}));
  wantedTooLong.resize(wantedTooLong.size() - 3);  // the wanted payload is cut short
  std::vector<uint8_t> cutHeader = good;
  cutHeader.resize(good.size() - 8 - 12 + 5);  // only part of the second header
  std::vector<uint8_t> badPacking;
  AddChunk(&badPacking, "PARS", {1, 2, 3, 4, 5, 6, 7, 8});
  badPacking[4] = 1;  // marked packed, but no LZHUF data behind it
  std::vector<uint8_t> hugeLength = good;
  hugeLength[0] = hugeLength[1] = hugeLength[2] = hugeLength[3] = 0xFF;

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    uint32_t tag;
  } cases[] = {
      {"missing tag", good, kTagLogo},
      {"empty file", {}, kTagPars},
      {"first length past the end", firstTooLong, kTagPars},
      {"wanted payload past the end", wantedTooLong, kTagPars},
      {"header cut short", cutHeader, kTagPars},
      {"packed flag over unpacked bytes", badPacking, kTagPars},
      {"length of 4 GB", hugeLength, kTagPars},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> payload;
    EXPECT_FALSE(Read(c.bytes, c.tag, &payload)) << c.what;
  }
}

TEST_F(ChunkFileTest, MissingFileGivesNothing) {
  uint32_t length = 7;
  EXPECT_EQ(ReadChunk(u"\\Vareded\\none.crs", kTagPars, &length), nullptr);
  EXPECT_EQ(length, 0u);
}

TEST_F(ChunkFileTest, MemoryFormReadsTheSameRules) {
  std::vector<uint8_t> file;
  AddChunk(&file, "PARS", Words({3}));
  uint32_t length = 0;
  uint8_t* data = ReadChunkMemory(file.data(), static_cast<uint32_t>(file.size()), kTagPars, &length);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(length, 4u);
  std::free(data);
  EXPECT_EQ(ReadChunkMemory(file.data(), static_cast<uint32_t>(file.size() - 1), kTagPars, &length), nullptr);
}

}  // namespace
