// The server protocol's texts: hex form, request bodies, answer readers,
// the news list and the packed time, checked byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scorelib/store/records.h"
#include "scorelib/store/tallyo_time.h"
#include "scorelib/sync/hex.h"
#include "scorelib/sync/news_list.h"
#include "scorelib/sync/requests.h"
#include "scorelib/sync/server_answers.h"

namespace tallyo {
namespace {

// Wraps a text as raw answer bytes for the parsers, which take a pointer and a length.
std::vector<uint8_t> Text(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The literal's own terminator is the body's one NUL.
template <size_t N>
std::string WithNul(const char (&text)[N]) {
  return std::string(text, N);
}

// Each 32-bit number becomes eight lower-case digits, least significant byte first. 0x12345678 is
// the bytes 78 56 34 12, so "78563412", and 0xABCDEF01 gives "01efcdab".
TEST(Hex, NumbersAreLittleEndianLowerCase) {
  std::string out;
  AppendHexU32(&out, 0x12345678);
  AppendHexU32(&out, 0xABCDEF01);
  EXPECT_EQ(out, "7856341201efcdab");
  uint32_t v = 0;
  HexReader in(reinterpret_cast<const uint8_t*>("78563412"), 8);
  ASSERT_TRUE(in.U32(&v));
  EXPECT_EQ(v, 0x12345678u);
}

TEST(Hex, ReaderRefusesUpperCaseOddAndShort) {
  // These are refused: an upper-case digit, only six digits for a four-byte value, a space, and a
  // letter past f.
  for (const char* bad : {"7856341A", "785634", "78 63412", "7856341g"}) {
    uint32_t v = 0;
    HexReader in(reinterpret_cast<const uint8_t*>(bad), std::string(bad).size());
    EXPECT_FALSE(in.U32(&v)) << bad;
  }
}

TEST(Requests, BodiesCarryAccountHexAndOneNul) {
  EXPECT_EQ(InfoBody("bob", "pw"), WithNul("verb=GETINFO&user=bob&password=pw"));
  SendList list;
  list.item_size = 2;
  // The param below traces as the count "01000000", the item size "02000000", id 0x40000001 as
  // "01000040", time 0x08a4d149 as "49d1a408", and then the item's bytes "ab01".
  list.items = {{0x40000001, 0x08a4d149}};
  list.data = {0xAB, 0x01};
  // The "+" in the password is passed through as it is.
  EXPECT_EQ(SendBody("bob", "p+w", list),
            WithNul("verb=SEND&user=bob&password=p+w&param=01000000020000000100004049d1a408ab01"));
  // An empty id list still carries its count as eight zero digits. The list {7} gives the count
  // "01000000" and then the id "07000000".
  EXPECT_EQ(ReceiveBody("bob", "pw", {}), WithNul("verb=RECEIVE&user=bob&password=pw&param=00000000"));
  EXPECT_EQ(ReceiveBody("bob", "pw", {7}), WithNul("verb=RECEIVE&user=bob&password=pw&param=0100000007000000"));
}

TEST(ServerAnswers, InfoListIsSortedById) {
  // After "OK" come the count 2 and then the (id, time) pairs (5, 1) and (2, 9). The parser orders
  // them by id, so id 2 with time 9 comes first.
  auto a = Text(
      "OK02000000"
      "05000000"
      "01000000"
      "02000000"
      "09000000");
  std::vector<ServerEntry> list;
  ASSERT_TRUE(ParseInfoAnswer(a.data(), a.size(), &list));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, 2u);
  EXPECT_EQ(list[0].time, 9u);
  EXPECT_EQ(list[1].id, 5u);
}

TEST(ServerAnswers, BadInfoAnswersAreRefusedWhole) {
  for (const char* bad :
       {"", "O", "OK", "OKffffffff00", "OK0200000005000000010000000200000", "OK01000000050000000X000000"}) {
    auto a = Text(bad);
    // The list starts with one entry so the test can see that a refused answer leaves it empty,
    // not partly filled.
    std::vector<ServerEntry> list{{1, 1}};
    EXPECT_FALSE(ParseInfoAnswer(a.data(), a.size(), &list)) << bad;
    EXPECT_TRUE(list.empty());
  }
}

TEST(ServerAnswers, ReceiveReadsItemsOfTheSectionSize) {
  // The answer holds a count of 1, an item size of 2, the id "00300060" read as 0x60003000, the
  // time 10, and then the item's two bytes be and ef.
  auto a = Text(
      "OK"
      "01000000"
      "02000000"
      "00300060"
      "0a000000"
      "beef");
  ReceivedItems got;
  // The 2 is the section's item size, which the answer's item size must match.
  ASSERT_TRUE(ParseReceiveAnswer(a.data(), a.size(), 2, &got));
  ASSERT_EQ(got.items.size(), 1u);
  EXPECT_EQ(got.items[0].id, 0x60003000u);
  EXPECT_EQ(got.items[0].time, 10u);
  EXPECT_EQ(got.DataOf(0)[0], 0xbe);
  EXPECT_EQ(got.DataOf(0)[1], 0xef);
  // A count of 0 with an item size of 0 is accepted even though the section's size is 2, and it
  // leaves no items.
  auto none = Text("OK0000000000000000");
  EXPECT_TRUE(ParseReceiveAnswer(none.data(), none.size(), 2, &got));
  EXPECT_TRUE(got.items.empty());
}

TEST(ServerAnswers, BadReceiveAnswersAreRefused) {
  const char* cases[] = {
      "OK01000000"
      "03000000"
      "00300060"
      "0a000000"
      "beef00",  // size differs from the section's
      "OK02000000"
      "02000000"
      "00300060"
      "0a000000"
      "beef",  // count beyond the digits
      "OK01000000"
      "02000000"
      "00300060"
      "0a000000"
      "bee",  // odd digits
      "OK01000000"
      "02000000"
      "00300060"
      "0a000000"
      "BEEF",        // not lower-case hex
      "OK01000000",  // no item size
  };
  for (const char* bad : cases) {
    auto a = Text(bad);
    ReceivedItems got;
    EXPECT_FALSE(ParseReceiveAnswer(a.data(), a.size(), 2, &got)) << bad;
  }
}

TEST(NewsList, ReadsRecordsAndChecksTheDeclaredLength) {
  // The tail holds the count 2, then a name and two numbers for each record, each ended by ";".
  // Both -1 and 4294967295 read as 0xFFFFFFFF.
  std::string tail = "2;a.txt;29000000;-1;b.bmp;1;4294967295;";
  // The number after "OK" is the length of the text that follows its ";", here the size of the
  // tail.
  auto good = Text("OK" + std::to_string(tail.size()) + ";" + tail);
  std::vector<NewsRecord> records;
  ASSERT_EQ(ParseNewsList(good.data(), good.size(), &records), kNewsListOk);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].name, u"a.txt");
  EXPECT_EQ(records[0].time_high, 29000000u);
  EXPECT_EQ(records[0].time_low, 0xFFFFFFFFu);
  EXPECT_EQ(records[1].time_low, 0xFFFFFFFFu);

  struct Case {
    std::string answer;
    int code;
  };
  // An answer starting with "ER" gives the refused code. These give the unusable code: another
  // prefix, a length off by one, a missing final ";", a name containing "..\", and a declared
  // length of 2 over the single character "1".
  const Case cases[] = {
      {"ERno news", kNewsListRefused},
      {"XX3;0;", kNewsListUnusable},
      {"OK" + std::to_string(tail.size() + 1) + ";" + tail, kNewsListUnusable},
      {"OK11;1;a.txt;1;2", kNewsListUnusable},   // last ";" missing
      {"OK14;1;..\\x;1;2;", kNewsListUnusable},  // leaves the news folder
      {"OK2;1", kNewsListUnusable},
  };
  for (const Case& c : cases) {
    auto a = Text(c.answer);
    EXPECT_EQ(ParseNewsList(a.data(), a.size(), &records), c.code) << c.answer;
  }
}

TEST(TallyoTimeTest, PacksFieldsAndOrdersChronologically) {
  // The year 2002 is stored as 12, then the month, day, hour, minute and second below it from bits
  // 26, 22, 17, 12, 6 and 0. Comparing packed values therefore compares moments, as the two
  // EXPECT_LT lines check across one second and across a year end.
  TallyoTime t = PackTallyoTime({2002, 3, 14, 13, 5, 9});
  EXPECT_EQ(t, (12u << 26) | (3u << 22) | (14u << 17) | (13u << 12) | (5u << 6) | 9u);
  CivilTime back = UnpackTallyoTime(t);
  EXPECT_EQ(back.year, 2002);
  EXPECT_EQ(back.month, 3);
  EXPECT_EQ(back.day, 14);
  EXPECT_EQ(back.hour, 13);
  EXPECT_EQ(back.minute, 5);
  EXPECT_EQ(back.second, 9);
  EXPECT_LT(t, PackTallyoTime({2002, 3, 14, 13, 5, 10}));
  EXPECT_LT(PackTallyoTime({2002, 12, 31, 23, 59, 59}), PackTallyoTime({2003, 1, 1, 0, 0, 0}));
  EXPECT_EQ(KindOf(0x40002110), kKindSendOnce);
  EXPECT_EQ(KindOf(0x60003000), kKindServerOwned);
}

TEST(Records, KeysAndFixedSizes) {
  // A section key is "S" followed by the 16-bit section id, low byte first.
  EXPECT_EQ(SectionKey(0x70), std::string("S\x70\0", 3));
  // An item key appends "-" and the 32-bit item id, low byte first, so 0x40002110 becomes 10 21 00
  // 40.
  EXPECT_EQ(ItemKey(0x70, 0x40002110), std::string("S\x70\0-\x10\x21\0\x40", 8));
  uint32_t id = 0;
  EXPECT_TRUE(IsItemKeyOf(ItemKey(0x170, 5), 0x170, &id));
  EXPECT_EQ(id, 5u);
  EXPECT_FALSE(IsItemKeyOf(ItemKey(0x171, 5), 0x170, &id));
  // "SDBINFO" is not an item key, even for the section whose key "SDB" is its prefix.
  EXPECT_FALSE(IsItemKeyOf("SDBINFO", 0x4244, &id));
  // Deleting section "DB" or "I_" must not take the account or the list along.
  EXPECT_FALSE(IsKeyOfSection("SDBINFO", 0x4244));
  // 0x5F49, low byte first, gives the key "SI_", which is the start of "SI_LIST", just as 0x4244
  // gives "SDB" for "SDBINFO".
  EXPECT_FALSE(IsKeyOfSection("SI_LIST", 0x5F49));
  EXPECT_TRUE(IsKeyOfSection(SectionKey(0x4244), 0x4244));
  // An encoded account record has a fixed size, whatever the lengths of its strings.
  EXPECT_EQ(EncodeAccount({u"bob", u"pw"}).size(), kAccountRecordSize);
  // A 300-character user is cut: decoding gives back 254 characters, and the password is unharmed.
  AccountRecord a = DecodeAccount(EncodeAccount({std::u16string(300, u'x'), u"pw"}));
  EXPECT_EQ(a.user.size(), 254u);
  EXPECT_EQ(a.password, u"pw");
  // Section headers likewise encode to the fixed kSectionHeaderSize.
  EXPECT_EQ(EncodeSectionHeader({30, 2, 3, u"http://h/Teeline2.asp"}).size(), kSectionHeaderSize);
}

}  // namespace
}  // namespace tallyo
