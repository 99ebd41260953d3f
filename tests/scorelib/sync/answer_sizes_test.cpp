// A RECEIVE answer against the sizes it declares, worked by hand: an item
// is 8 bytes of id and time plus the section's item size, so items larger
// than 8 bytes are read as well as small ones, and one byte short of the
// last item refuses the whole answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scorelib/sync/hex.h"
#include "scorelib/sync/server_answers.h"

namespace {

using namespace tallyo;

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

std::string Words(std::initializer_list<uint32_t> words) {
  std::string out;
  for (uint32_t w : words) AppendHexU32(&out, w);
  return out;
}

// Item sizes 1, 4, 12 and 40 with one and with three items; the data of
// item i is bytes i*16 + 0, 1, 2 ...
TEST(AnswerSizes, ReceivedItemsOfAnySizeAreReadWhole) {
  for (uint32_t size : {1u, 4u, 12u, 40u}) {
    for (uint32_t count : {1u, 3u}) {
      std::string answer = "OK" + Words({count, size});
      for (uint32_t i = 0; i < count; ++i) {
        answer += Words({0x100 + i, 0x200 + i});
        std::vector<uint8_t> data(size);
        for (uint32_t k = 0; k < size; ++k) data[k] = static_cast<uint8_t>(i * 16 + k);
        AppendHexBytes(&answer, data.data(), size);
      }
      const std::vector<uint8_t> a = Bytes(answer);
      ReceivedItems got;
      ASSERT_TRUE(ParseReceiveAnswer(a.data(), a.size(), size, &got)) << size << " x " << count;
      ASSERT_EQ(got.items.size(), count);
      EXPECT_EQ(got.item_size, size);
      for (uint32_t i = 0; i < count; ++i) {
        EXPECT_EQ(got.items[i].id, 0x100 + i);
        EXPECT_EQ(got.items[i].time, 0x200 + i);
        EXPECT_EQ(got.DataOf(i)[size - 1], static_cast<uint8_t>(i * 16 + size - 1)) << size;
      }
      // One byte short of the last item: refused whole.
      const std::vector<uint8_t> cut(a.begin(), a.end() - 2);
      EXPECT_FALSE(ParseReceiveAnswer(cut.data(), cut.size(), size, &got)) << size << " x " << count;
      EXPECT_TRUE(got.items.empty());
    }
  }
}

}  // namespace
