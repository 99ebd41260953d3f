// The exact answer bytes of every request kind, against a running server on
// loopback (SQLite, or PostgreSQL under the wrapper).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <utime.h>

#include <fstream>

#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

// The password holds "&", a space, "+" and "=", and the bodies below send it unescaped, so the
// server must find the password field by position rather than by splitting on those characters.
const std::string kPassword = "p&ss +=w";

// What GETINFO offers before any ranking exists: the course list, course 1,
// then own entry and ten best of course 1's rounds and of the six statistics.
std::string FreshRankingStamps() {
  // Entries are id and time pairs, and every time is 0 because nothing is ranked yet. With the two
  // course-list ids and 7 categories of 11 slots, there are 2 + 77 = 79 = 0x4f entries, which is
  // the count in the expected "OK4f000000" answers.
  std::string out = Hex({0x60003000, 0, 0x60003001, 0});
  // 0x1010 is course 1's rounds and the other six are the statistics. Slot 0 is the player's own
  // entry and slots 1 to 10 are the ten best, so 0x2120 with slot 3 gives 0x60002123.
  for (uint32_t category : {0x1010u, 0x2110u, 0x2120u, 0x2130u, 0x2140u, 0x2150u, 0x2160u})
    for (uint32_t slot = 0; slot <= 10; ++slot) out += Hex({0x60000000 | category | slot, 0});
  return out;
}

class Answers : public ServerTest {
 protected:
  // The 5000-item SEND below carries about 120,000 hex characters of param, so the body cap is
  // raised above that.
  void Configure(server::ServerOptions* o) override { o->limits.max_body = 256 * 1024; }
  void SetUp() override {
    ServerTest::SetUp();
    // The account is added only when the fixture's server came up; otherwise AddAccount would run
    // against a skipped or failed setup.
    if (!IsSkipped() && !HasFatalFailure()) AddAccount("ann", kPassword);
  }
};

TEST_F(Answers, EachRequestKindGetsItsExactAnswer) {
  // Each case compares the whole answer body. The "empty send" param is count 0 and item size 30
  // (0x1e), and an empty RECEIVE echoes that count and size back.
  struct Case {
    const char* name;
    std::string path, body, answer;
  } cases[] = {
      {"unknown user", "/Teeline2.asp", "verb=GETINFO&user=zed&password=x", kBadAccount},
      {"wrong password", "/Teeline2.asp", "verb=GETINFO&user=ann&password=p&ss", kBadAccount},
      {"SQL in the user name", "/Teeline2.asp", "verb=GETINFO&user=ann' OR '1'='1&password=x", kBadAccount},
      {"empty info", "/Teeline2.asp", "verb=GETINFO&user=ann&password=" + kPassword,
       "OK4f000000" + FreshRankingStamps()},
      {"info through the relay (NUL)", "/Teeline2.asp",
       "verb=GETINFO&user=ann&password=" + kPassword + std::string(1, '\0'), "OK4f000000" + FreshRankingStamps()},
      {"empty send", "/Teeline2.asp", "verb=SEND&user=ann&password=" + kPassword + "&param=000000001e000000", "OK"},
      {"empty receive", "/Teeline2.asp", "verb=RECEIVE&user=ann&password=" + kPassword + "&param=00000000",
       "OK000000001e000000"},
      {"send count disagrees", "/Teeline2.asp",
       "verb=SEND&user=ann&password=" + kPassword + "&param=020000000400000001000000000000000a000000",
       "ERBad request: item count does not match the data."},
      {"send bad hex", "/Teeline2.asp",
       "verb=SEND&user=ann&password=" + kPassword + "&param=01000000040000000100000000000000zz000000",
       "ERBad request: bad hexadecimal digits."},
      {"send of a server-owned item", "/Teeline2.asp",
       "verb=SEND&user=ann&password=" + kPassword + "&param=0100000004000000" + Hex({0x60001010, 0, 7}),
       "ERBad request: item 60001010 is not sent to the server."},
      {"receive count disagrees", "/Teeline2.asp",
       "verb=RECEIVE&user=ann&password=" + kPassword + "&param=0200000001000000",
       "ERBad request: item count does not match the ids."},
      {"missing password", "/Teeline2.asp", "verb=GETINFO&user=ann", "ERBad request: missing password."},
      {"missing verb", "/Teeline2.asp", "user=ann&password=x", "ERBad request: request without verb."},
      {"check user", "/checkuser.asp", "verb=CHECKUSER&user=ann&password=" + kPassword, "OK"},
      {"check user, wrong password", "/checkuser.asp", "verb=CHECKUSER&user=ann&password=p", kBadAccount},
      {"check user, unknown", "/checkuser.asp", "verb=CHECKUSER&user=nobody&password=p", kBadAccount},
      {"check user at a section", "/Teeline2.asp", "verb=CHECKUSER&user=ann&password=" + kPassword,
       "ERBad request: not a section request."},
      {"empty news list", "/News.exe", "verb=GETNEWSFILES", "OK2;0;"},
      {"news with an account", "/News.exe", "verb=GETINFO&user=ann&password=x", "ERBad request: not a news request."},
  };
  // The case name is printed on failure because one test holds every case.
  for (const Case& c : cases) EXPECT_EQ(Post(c.path, c.body), c.answer) << c.name;
}

TEST_F(Answers, ATwoWayItemSentTwiceInOneSendKeepsTheLaterCopy) {
  // Count 2 and size 4, then two items with the same id 5: time 0x10000000 with data 1, and time
  // 0x10000001 with data 2.
  std::string param = Hex({2, 4, 5, 0x10000000, 1, 5, 0x10000001, 2});
  ASSERT_EQ(Sync("SEND", "ann", kPassword, param), "OK");
  // RECEIVE of the single id 5 returns one 4-byte item, and it is the copy with the later time and
  // data 2.
  EXPECT_EQ(Sync("RECEIVE", "ann", kPassword, Hex({1, 5})), "OK" + Hex({1, 4, 5, 0x10000001, 2}));
}

TEST_F(Answers, TheWebFormsCreateAccountsAndSignIn) {
  httplib::Client client("127.0.0.1", server_.port());
  // The web form is URL-encoded, so %26, %2B, %3D and "+" decode to the password "a&b+c= d".
  auto made = client.Post("/signup", "user=zoe&password=a%26b%2Bc%3D+d&again=a%26b%2Bc%3D+d",
                          "application/x-www-form-urlencoded");
  ASSERT_TRUE(made);
  EXPECT_NE(made->body.find("The account zoe is ready"), std::string::npos) << made->body;
  // The handheld protocol sends that same password undecoded, and it must match what the sign-up
  // form stored.
  EXPECT_EQ(Post("/checkuser.asp", "verb=CHECKUSER&user=zoe&password=a&b+c= d"), "OK");
  auto in =
      client.Post("/signin", "user=zoe&password=a%26b%2Bc%3D+d&section=Teeline2", "application/x-www-form-urlencoded");
  ASSERT_TRUE(in);
  // Signing in answers with a 303 redirect and sets a session cookie.
  EXPECT_EQ(in->status, 303);
  EXPECT_NE(in->get_header_value("Set-Cookie").find("tallyo_session="), std::string::npos);
  // The user name decodes to "a+b", which the sign-up form refuses.
  auto refused = client.Post("/signup", "user=a%2Bb&password=abcd&again=abcd", "application/x-www-form-urlencoded");
  ASSERT_TRUE(refused);
  EXPECT_NE(refused->body.find("cannot hold"), std::string::npos);
}

TEST_F(Answers, NewsFilesAreListedWithTheirTimesAndServedByName) {
  std::string news = dir_.path + "/News";
  std::ofstream(news + "/hello.txt") << "Hello, golfers";
  // The hidden file and the name containing ";" stay out of the listing, so only hello.txt is
  // counted.
  std::ofstream(news + "/.hidden") << "x";
  std::ofstream(news + "/a;b") << "x";
  struct utimbuf when = {1000000300, 1000000300};  // 2001-09-09 01:51:40 UTC
  utime((news + "/hello.txt").c_str(), &when);
  // FILETIME 126444739000000000: high half 29440209, low half 4157595136,
  // written as the signed 32-bit number the handheld reads.
  EXPECT_EQ(Post("/News.exe", "verb=GETNEWSFILES"), "OK32;1;hello.txt;29440209;-137372160;");
  EXPECT_EQ(Get("/News/hello.txt"), "Hello, golfers");
  // An encoded traversal, a plain traversal, a hidden file and an absent file all get the same
  // answer.
  for (const char* bad : {"/News/..%2fscores.db", "/News/../scores.db", "/News/.hidden", "/News/missing"})
    EXPECT_EQ(Get(bad), "ERNo such news file.") << bad;
}

// The answer comes from the headers alone: a client that announces a body
// over the cap is refused before a byte of it is read.
TEST_F(Answers, BodiesOverTheCapAreRefusedBeforeTheyAreRead) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(server_.port()));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  std::string head =
      "POST /Teeline2.asp HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
      "Content-Length: 50000000\r\n\r\nverb=SEND&user=ann&password=" +
      kPassword + "&param=";
  // Only the head and the start of the form are sent; the 50,000,000 announced bytes never follow.
  ASSERT_EQ(send(s, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
  timeval wait{10, 0};
  // The receive timeout ends the loop below if the server neither answers nor closes.
  setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  std::string answer;
  char chunk[4096];
  ssize_t n;
  while ((n = recv(s, chunk, sizeof chunk, 0)) > 0)  // until the server closes or 10 s pass
    answer.append(chunk, static_cast<size_t>(n));
  close(s);
  EXPECT_NE(answer.find(" 413 "), std::string::npos) << answer;
  EXPECT_NE(answer.find("\r\n\r\nERRequest too large."), std::string::npos) << answer;
  // The server still serves afterwards, and no items from the refused SEND appear in GETINFO.
  EXPECT_EQ(Sync("GETINFO", "ann", kPassword, "", false), "OK4f000000" + FreshRankingStamps());
}

TEST_F(Answers, AnswersStopAtTheHandheldsBufferAndTheRestComesLater) {
  // 5000 two-way items of 4 bytes: GETINFO can list 4061 entries at most,
  // RECEIVE of 30-byte-sized answers 855 items.
  const uint32_t n = 5000;
  std::string param = Hex({n, 4});
  // Each item is id i + 1 with time 0x10000000 and a 4-byte datum i.
  for (uint32_t i = 0; i < n; ++i) param += Hex({i + 1, 0x10000000, i});
  ASSERT_EQ(Sync("SEND", "ann", kPassword, param), "OK");
  std::string info = Sync("GETINFO", "ann", kPassword, "", false);
  // The answer is "OK", an 8-digit count, then 16 hex digits per entry. 2 + 8 + 4061 × 16 = 64986
  // fits under 65000, and one more entry would reach 65002.
  EXPECT_EQ(info.size(), 2u + 8 + 4061 * 16);
  EXPECT_EQ(info.substr(0, 10), "OK" + Hex({4061}));
  EXPECT_LE(info.size(), 65000u);

  std::string wanted = Hex({1000});
  for (uint32_t i = 0; i < 1000; ++i) wanted += Hex({i + 1});
  // The request asks for ids 1 to 1000.
  std::string got = Sync("RECEIVE", "ann", kPassword, wanted);
  // The section's items are 4 bytes now (the last SEND's size).
  size_t fit = (65000 - 18) / (16 + 8);
  EXPECT_EQ(got.substr(0, 18), "OK" + Hex({static_cast<uint32_t>(std::min<size_t>(fit, 1000)), 4}));
  // The first item is id 1 with time 0x10000000 and data 0.
  EXPECT_EQ(got.substr(18, 24), Hex({1, 0x10000000, 0}));
  EXPECT_LE(got.size(), 65000u);
}

}  // namespace
}  // namespace server_test
