// The message formatter, case by case, and its bounded destination.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/services/format_message.h"

namespace {

// The result is read as a C string, so the formatter must leave a terminator inside the 256-byte
// buffer.
std::string Format(const char* format, ...) {
  char out[256];
  va_list args;
  va_start(args, format);
  FormatMessageTextV(out, sizeof out, format, args);
  va_end(args);
  return out;
}

TEST(FormatMessageText, Conversions) {
  EXPECT_EQ(Format("Can't Load Hole [%d]", 7), "Can't Load Hole [7]");
  EXPECT_EQ(Format("%d %d", -42, 0), "-42 0");
  EXPECT_EQ(Format("%d", INT32_MIN), "-2147483648");
  // A width fills with zeros even without a leading 0, so "%2d" and "%02d" give the same result.
  EXPECT_EQ(Format("%2d", 5), "05");
  EXPECT_EQ(Format("%02d", 5), "05");
  EXPECT_EQ(Format("%3d", 1234), "1234");  // the width only fills, never cuts
  EXPECT_EQ(Format("%x", 255), "ff");
  // -1 prints as its 32-bit two's complement.
  EXPECT_EQ(Format("%x", -1), "ffffffff");
  // %f always prints seven decimals.
  EXPECT_EQ(Format("%f", 0.5), "0.5000000");
  EXPECT_EQ(Format("%f", -2.25), "-2.2500000");
  EXPECT_EQ(Format("%f", 12.0), "12.0000000");
  EXPECT_EQ(Format("[%s]", "abc"), "[abc]");
  EXPECT_EQ(Format("[%s]", static_cast<const char*>(nullptr)), "[]");
}

TEST(FormatMessageText, UnknownConversionsWriteNothingAndTakeNoArgument) {
  EXPECT_EQ(Format("a%qb%d", 3), "ab3");
  // "%%" counts as no conversion either, so no percent sign comes out.
  EXPECT_EQ(Format("100%%"), "100");
  EXPECT_EQ(Format("end%"), "end");
  EXPECT_EQ(Format("%12d", 9), "d");  // one width digit, then '2' is no conversion
}

TEST(FormatMessageText, LongTextIsCutToTheBuffer) {
  std::string longText(1000, 'x');
  char out[16];
  std::memset(out, '#', sizeof out);
  // With capacity 8, seven characters fit before the terminator; the number never appears, and the
  // return value counts only the characters written.
  size_t n = FormatMessageText(out, 8, "%s%d", longText.c_str(), 12345);
  EXPECT_EQ(n, 7u);
  EXPECT_STREQ(out, "xxxxxxx");
  EXPECT_EQ(out[8], '#');  // nothing written past the capacity

  // "ab" plus the zero-filled "00007" is cut after three digits to fit five characters and a
  // terminator.
  n = FormatMessageText(out, 6, "ab%5dcd", 7);
  EXPECT_STREQ(out, "ab000");
  EXPECT_EQ(n, 5u);
}

}  // namespace
