// The shared HTTP request procedure: how a URL is split, what a request
// carries, and the bounded answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/http/http_request.h"
#include "common/http/url_target.h"
#include "tests/scorelib/support/fake_score_server.h"

namespace {

TEST(HttpUrl, SplitsHostPortAndPath) {
  struct Case {
    const char* url;
    const char* host;
    int port;
    const char* path;
  };
  const Case cases[] = {
      {"http://score.example/Teeline2.asp", "score.example", 80, "/Teeline2.asp"},
      {"http://127.0.0.1:8080/a/b.asp", "127.0.0.1", 8080, "/a/b.asp"},
      {"http://host", "host", 80, "/"},
      {"host:81/x", "host", 81, "/x"},  // no "://": nothing is cut
  };
  for (const Case& c : cases) {
    http::UrlTarget t;
    // Streaming the URL into the failure message names the case that broke.
    ASSERT_TRUE(http::SplitUrl(c.url, &t)) << c.url;
    EXPECT_EQ(t.host, c.host);
    EXPECT_EQ(t.port, c.port);
    EXPECT_EQ(t.path, c.path);
  }
  http::UrlTarget t;
  // A port above 65535 makes the split fail, and so does a port with a letter in it.
  EXPECT_FALSE(http::SplitUrl("http://host:99999/", &t));
  EXPECT_FALSE(http::SplitUrl("http://host:8o/", &t));
}

TEST(HttpRequest, PostsTheBodyAndBoundsTheAnswer) {
  tallyo_test::FakeScoreServer server;
  const std::string big(100000, 'x');
  // Every path except "/big" answers "OK" followed by the body it received, so the answer shows
  // exactly which bytes arrived.
  server.SetAnswer([&](const tallyo_test::SeenRequest& r) { return r.path == "/big" ? big : "OK" + r.body; });
  server.Start();
  // sizeof body is 12: "verb=X", the inner NUL, "tail" and the literal's terminator. The echo
  // check below shows that all 12 bytes are sent.
  const char body[] = "verb=X\0tail";
  std::vector<uint8_t> answer;
  ASSERT_TRUE(http::Request(server.Url("/echo"), "POST", body, sizeof body, &answer));
  EXPECT_EQ(std::string(answer.begin(), answer.end()), "OK" + std::string(body, sizeof body));
  auto seen = server.Seen();
  // kAcceptHeader carries an 8-character prefix before the value that the server records.
  EXPECT_EQ(seen[0].accept, std::string(http::kAcceptHeader).substr(8));
  EXPECT_EQ(seen[0].content_type, "application/x-www-form-urlencoded");

  ASSERT_TRUE(http::Request(server.Url("/big"), "GET", nullptr, 0, &answer));
  // The 100000-byte answer is cut to kAnswerCapacity bytes rather than failing the request.
  EXPECT_EQ(answer.size(), http::kAnswerCapacity);
  EXPECT_EQ(server.Seen()[1].method, "GET");

  server.Stop();
  // With the server stopped, the request fails. The answer vector still held the capped answer
  // from before, and it is left empty.
  EXPECT_FALSE(http::Request(server.Url("/echo"), "POST", body, sizeof body, &answer));
  EXPECT_TRUE(answer.empty());
}

}  // namespace
