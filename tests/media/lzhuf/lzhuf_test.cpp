#include "game/media/lzhuf/lzhuf.h"
#include "tests/support/shared_testdata.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using teel_test::ReadSharedTestData;

std::string Vector(const std::string& name) { return "lzhuf/" + name; }

std::vector<uint8_t> Unpack(const std::vector<uint8_t>& packed) {
  uint32_t length = 0;
  uint8_t* p = LzhufUnpackMemory(packed.data(), packed.size(), &length);
  std::vector<uint8_t> out(p, p + length);
  std::free(p);
  return out;
}

class LzhufVectors : public testing::TestWithParam<const char*> {};

// mixed_50000 also rebuilds the tree once, when the root count reaches 0x8000.
TEST_P(LzhufVectors, UnpacksAndPacksLikeTheReference) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  std::vector<uint8_t> bin, lzh;
  ASSERT_TRUE(ReadSharedTestData(Vector(std::string(GetParam()) + ".bin"), &bin));
  ASSERT_TRUE(ReadSharedTestData(Vector(std::string(GetParam()) + ".lzh"), &lzh));
  EXPECT_EQ(Unpack(lzh), bin);
  EXPECT_EQ(LzhufPack(bin.data(), bin.size()), lzh);
}

INSTANTIATE_TEST_SUITE_P(Reference, LzhufVectors,
                         testing::Values("tiny_a", "sentence_1000", "random_20000", "mixed_50000"));

TEST(Lzhuf, RoundTripsRunsLongerThanTheRingAndTheMatchLimit) {
  // Long runs, repeats far apart and every byte value: the tree is rebuilt
  // many times and matches reach back across the whole ring.
  std::vector<uint8_t> data;
  uint32_t x = 7;
  for (int block = 0; block < 60; ++block) {
    for (int i = 0; i < 3000; ++i) {
      x ^= x << 13, x ^= x >> 17, x ^= x << 5;
      data.push_back(block % 3 == 0 ? 0 : static_cast<uint8_t>(block % 3 == 1 ? i % 251 : x >> 29));
    }
  }
  auto packed = LzhufPack(data.data(), data.size());
  EXPECT_LT(packed.size(), data.size() / 4);
  EXPECT_EQ(Unpack(packed), data);
}

TEST(Lzhuf, StreamEndingEarlyFailsCleanly) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  std::vector<uint8_t> lzh;
  ASSERT_TRUE(ReadSharedTestData(Vector("mixed_50000.lzh"), &lzh));
  for (size_t cut : {size_t{3}, size_t{4}, size_t{5}, lzh.size() / 2, lzh.size() - 1}) {
    std::vector<uint8_t> part(lzh.begin(), lzh.begin() + cut);
    uint32_t length = 123;
    EXPECT_EQ(LzhufUnpackMemory(part.data(), part.size(), &length), nullptr) << cut;
    EXPECT_EQ(length, 0u);
  }
  // A huge stated length with too little data behind it also fails.
  std::vector<uint8_t> huge = {0xff, 0xff, 0xff, 0xff, 0x12, 0x34};
  uint32_t length = 0;
  EXPECT_EQ(LzhufUnpackMemory(huge.data(), huge.size(), &length), nullptr);
  // A zero length is a failure, as the packer only writes it for empty input.
  auto empty = LzhufPack(nullptr, 0);
  EXPECT_EQ(empty, (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(LzhufUnpackMemory(empty.data(), empty.size(), &length), nullptr);
}

TEST(Lzhuf, StreamFormLeavesPositionAfterThePackedData) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  std::vector<uint8_t> lzh, bin;
  ASSERT_TRUE(ReadSharedTestData(Vector("sentence_1000.lzh"), &lzh));
  ASSERT_TRUE(ReadSharedTestData(Vector("sentence_1000.bin"), &bin));
  lzh.push_back(0xAB);  // something that follows the packed data
  MemStream* in = OpenStreamMemory(lzh.data(), static_cast<uint32_t>(lzh.size()), "r");
  EXPECT_EQ(LzhufUnpackedLength(in), 1000u);
  EXPECT_EQ(StreamTell(in), 0u);
  MemStream* out = LzhufUnpack(in);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->pos, 1000u);
  EXPECT_EQ(StreamGetByte(in), 0xAB);
  uint8_t* bytes = StreamTakeBuffer(out);
  EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 1000), bin);
  std::free(bytes);
  StreamSeek(in, 2, 2);
  EXPECT_EQ(LzhufUnpackedLength(in), 0u);  // fewer than four bytes left
  CloseStream(in);
}

}  // namespace
