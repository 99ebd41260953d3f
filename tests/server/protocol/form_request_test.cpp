// Reading the posted form bodies: fields found by the callers' order, so a
// password may hold "&", "+", "=" and spaces; the parameters checked against
// the bytes they come in.
#include <gtest/gtest.h>

#include "server/protocol/form_request.h"
#include "server/protocol/send_param.h"

namespace server {
namespace {

// The expected values show that the password runs up to the last "&param=", or to the end of the
// body when none follows. The same pattern lets the value take the text "&password=".
TEST(FormRequest, PasswordsKeepEveryCharacterTheCallerWrote) {
  struct Case {
    std::string body;
    std::string user, password, param;
  } cases[] = {
      {"verb=GETINFO&user=ann&password=a&b+c=d e", "ann", "a&b+c=d e", ""},
      {std::string("verb=RECEIVE&user=ann&password=x&param=y&param=00000000\0", 55), "ann", "x&param=y", "00000000"},
      {"verb=CHECKUSER&user=a b&password=&password=", "a b", "&password=", ""},
      {"verb=SEND&user=ann&password=pw&param=", "ann", "pw", ""},
  };
  for (const Case& c : cases) {
    FormRequest r;
    // ParseFormRequest returns an empty string on success and the reason otherwise.
    EXPECT_EQ(ParseFormRequest(c.body, &r), "") << c.body;
    EXPECT_EQ(r.user, c.user) << c.body;
    EXPECT_EQ(r.password, c.password) << c.body;
    EXPECT_EQ(r.param, c.param) << c.body;
  }
}

// A field that is present but empty counts as missing for user and password. SEND still needs the
// param key, although the case above accepts an empty value.
TEST(FormRequest, MissingFieldsAreNamed) {
  struct Case {
    std::string body, why;
  } cases[] = {
      {"", "request without verb"},
      {"verb=DELETE&user=a&password=b", "unknown verb"},
      {"verb=GETINFO", "missing user"},
      {"verb=GETINFO&user=ann", "missing password"},
      {"verb=GETINFO&user=&password=x", "missing user"},
      {"verb=GETINFO&user=ann&password=", "missing password"},
      {"verb=SEND&user=ann&password=pw", "missing param"},
      {"verb=GETNEWSFILES&user=x", "unexpected fields after GETNEWSFILES"},
  };
  for (const Case& c : cases) {
    FormRequest r;
    // GETNEWSFILES takes no fields after its verb.
    EXPECT_EQ(ParseFormRequest(c.body, &r), c.why) << c.body;
  }
}

TEST(SendParam, CountsMustMatchTheData) {
  SentItems items;
  // Words are little-endian hex: count 1, size 2, id 0x40000001, time 0, and data "abcd" giving
  // the bytes 0xab 0xcd.
  EXPECT_EQ(ParseSendParam("01000000"
                           "02000000"
                           "01000040"
                           "00000000"
                           "abcd",
                           &items),
            "");
  ASSERT_EQ(items.items.size(), 1u);
  EXPECT_EQ(items.items[0].id, 0x40000001u);
  EXPECT_EQ(items.items[0].data, "\xab\xcd");
  // Refused inputs: one item fewer than counted, a byte too many, upper-case digits, an item size
  // of 0, an all-ones count and size, and input shorter than one word.
  for (const char* bad : {"02000000"
                          "02000000"
                          "01000040"
                          "00000000"
                          "abcd",  // one item short
                          "01000000"
                          "02000000"
                          "01000040"
                          "00000000"
                          "abcdef",  // trailing byte
                          "01000000"
                          "02000000"
                          "01000040"
                          "00000000"
                          "ABCD",  // upper case
                          "01000000"
                          "00000000",  // item size 0
                          "ffffffff"
                          "ffffffff",
                          "0100", "0"}) {
    EXPECT_NE(ParseSendParam(bad, &items), "") << bad;
    // A failed parse leaves the items empty even though the earlier call had filled them.
    EXPECT_TRUE(items.items.empty()) << bad;
  }
  std::vector<uint32_t> ids;
  // The receive param is a count followed by that many ids.
  EXPECT_EQ(ParseReceiveParam("02000000"
                              "01000060"
                              "02000060",
                              &ids),
            "");
  EXPECT_EQ(ids, (std::vector<uint32_t>{0x60000001, 0x60000002}));
  // A count of 3 with only two ids is refused.
  EXPECT_NE(ParseReceiveParam("03000000"
                              "01000060"
                              "02000060",
                              &ids),
            "");
  // An all-ones count with no ids is refused.
  EXPECT_NE(ParseReceiveParam("ffffffff", &ids), "");
}

}  // namespace
}  // namespace server
