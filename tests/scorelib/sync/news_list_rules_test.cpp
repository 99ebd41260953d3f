// The news list field by field, worked by hand: counts of at most ten
// digits, time halves as signed or unsigned 32-bit decimals, names that stay
// inside the news folder, and the declared length up to the first NUL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scorelib/sync/news_list.h"

namespace {

using tallyo::NewsRecord;

// "OK", the length of what follows the first ";", ";", then the rest.
std::string Answer(const std::string& tail) { return "OK" + std::to_string(tail.size()) + ";" + tail; }

int Parse(const std::string& answer, std::vector<NewsRecord>* records) {
  return tallyo::ParseNewsList(reinterpret_cast<const uint8_t*>(answer.data()), answer.size(), records);
}

TEST(NewsListRules, TimeHalvesAreSignedOrUnsigned32BitDecimals) {
  const struct {
    const char* half;
    bool usable;
    uint32_t value;
  } cases[] = {
      {"0", true, 0},
      {"-0", true, 0},
      {"-1", true, 0xFFFFFFFFu},
      {"-2147483648", true, 0x80000000u},
      {"-2147483649", false, 0},
      {"2147483648", true, 0x80000000u},
      {"4294967295", true, 0xFFFFFFFFu},
      {"4294967296", false, 0},
      {"0000000007", true, 7},    // ten digits
      {"00000000007", false, 0},  // eleven
      {"", false, 0},
      {"-", false, 0},
      {"+5", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
  };
  for (const auto& c : cases) {
    std::vector<NewsRecord> records;
    const int code = Parse(Answer("1;a.txt;" + std::string(c.half) + ";" + c.half + ";"), &records);
    ASSERT_EQ(code, c.usable ? tallyo::kNewsListOk : tallyo::kNewsListUnusable) << c.half;
    if (!c.usable) continue;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].time_high, c.value) << c.half;
    EXPECT_EQ(records[0].time_low, c.value) << c.half;
  }
}

// The file count is read as any other count: at most ten digits.
TEST(NewsListRules, CountsHaveAtMostTenDigits) {
  std::vector<NewsRecord> records;
  EXPECT_EQ(Parse(Answer("0000000001;a.txt;1;2;"), &records), tallyo::kNewsListOk);
  EXPECT_EQ(records.size(), 1u);
  EXPECT_EQ(Parse(Answer("00000000001;a.txt;1;2;"), &records), tallyo::kNewsListUnusable);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(Parse(Answer("0;"), &records), tallyo::kNewsListOk);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(Parse(Answer("2;a.txt;1;2;"), &records), tallyo::kNewsListUnusable) << "one record short";
  // The declared length counts the characters after the first ";".
  const std::string tail = "1;a.txt;1;2;";
  EXPECT_EQ(Parse("OK0000000012;" + tail, &records), tallyo::kNewsListOk);
  EXPECT_EQ(Parse("OK00000000012;" + tail, &records), tallyo::kNewsListUnusable);
  EXPECT_EQ(Parse("OK11;" + tail, &records), tallyo::kNewsListUnusable);
  EXPECT_EQ(Parse("OK13;" + tail, &records), tallyo::kNewsListUnusable);
}

// A name becomes a file of the news folder: a blank or a dot inside is
// fine; control characters, separators, drive colons, wildcards and the
// folder names "." and ".." are not.
TEST(NewsListRules, NamesStayInsideTheNewsFolder) {
  const struct {
    std::string name;
    bool usable;
  } cases[] = {
      {"my news.txt", true}, {"a", true},      {"...", true},    {" ", true},      {"~x", true},
      {"", false},           {".", false},     {"..", false},    {"a\x1f", false}, {std::string("a\x01"), false},
      {"a/b", false},        {"a\\b", false},  {"c:x", false},   {"*.txt", false}, {"a?", false},
  };
  for (const auto& c : cases) {
    std::vector<NewsRecord> records;
    EXPECT_EQ(Parse(Answer("1;" + c.name + ";1;2;"), &records),
              c.usable ? tallyo::kNewsListOk : tallyo::kNewsListUnusable)
        << c.name;
    if (c.usable && records.size() == 1) {
      EXPECT_EQ(records[0].name, std::u16string(c.name.begin(), c.name.end()));
    }
  }
}

// The answer is read as a terminated string: what follows a NUL is not
// part of it, and the declared length is checked against what comes before.
TEST(NewsListRules, TheAnswerEndsAtItsFirstNul) {
  std::vector<NewsRecord> records;
  const std::string good = Answer("1;a.txt;1;2;");
  EXPECT_EQ(Parse(good + std::string("\0junk", 5), &records), tallyo::kNewsListOk);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].name, u"a.txt");
  EXPECT_EQ(Parse(std::string("OK12;1;a.t\0xt;1;2;", 18), &records), tallyo::kNewsListUnusable);
  EXPECT_EQ(Parse("O", &records), tallyo::kNewsListUnusable);
  EXPECT_EQ(Parse("E", &records), tallyo::kNewsListUnusable);
  EXPECT_EQ(Parse("ER", &records), tallyo::kNewsListRefused);
}

}  // namespace
