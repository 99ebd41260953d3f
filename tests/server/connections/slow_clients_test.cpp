// Connections cannot starve the service: idle and trickling clients hold
// sockets while a handheld syncs; a request has a deadline for the whole of
// it; one address gets a few connections; a malformed request is told what
// was wrong. Loopback only, bounded in count and time.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/loadgen/load_connection.h"
#include "server/loadgen/simulated_handheld.h"
#include "server/loadgen/slow_clients.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

// A raw client from a loopback address of its own choosing.
class RawClient {
 public:
  RawClient(int port, const char* from) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{}, server{};
    local.sin_family = server.sin_family = AF_INET;
    inet_pton(AF_INET, from, &local.sin_addr);
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    server.sin_port = htons(static_cast<uint16_t>(port));
    connected_ = bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
                 connect(fd_, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0;
  }
  ~RawClient() { close(fd_); }
  bool connected() const { return connected_; }
  bool Send(const std::string& bytes) { return send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size()); }
  void EndWriting() { shutdown(fd_, SHUT_WR); }
  // Everything until the server closes, or what came within `ms`.
  std::string ReadAll(int ms) {
    std::string out;
    for (int waited = 0; waited < ms; waited += 50) {  // bounded by `ms`
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      char buffer[4096];
      ssize_t got = recv(fd_, buffer, sizeof buffer, 0);
      if (got <= 0) {
        closed_ = true;
        break;
      }
      out.append(buffer, static_cast<size_t>(got));
    }
    return out;
  }
  bool closed() const { return closed_; }

 private:
  int fd_;
  bool connected_ = false, closed_ = false;
};

std::string BodyOf(const std::string& answer) {
  size_t at = answer.find("\r\n\r\n");
  return at == std::string::npos ? "" : answer.substr(at + 4);
}

class Connections : public ServerTest {
 protected:
  void Configure(server::ServerOptions* o) override {
    o->limits.request_deadline = std::chrono::seconds(1);
    o->limits.idle = std::chrono::seconds(1);
    o->limits.max_per_address = 8;
    o->limits.max_body = 4096;
  }
};

TEST_F(Connections, AHandheldSyncsWhileIdleAndTricklingClientsHoldConnections) {
  AddAccount("hana", "secret");
  server::SlowClients crowd;
  crowd.Start(server_.port(), {.idle = 300, .trickling = 100, .per_address = 5, .byte_every_ms = 200});
  EXPECT_GE(crowd.open(), 350);
  server::SimulatedHandheld handheld("hana", "secret", 7);
  for (int sync = 0; sync < 3; ++sync) {
    server::LoadConnection connection("127.0.0.1", server_.port(), /*timeout_seconds=*/5);
    server::SyncOutcome outcome = handheld.Sync(&connection);
    EXPECT_FALSE(outcome.failed) << sync;
    EXPECT_TRUE(outcome.sent_ok) << sync;
  }
  // The crowd stays (it opens again what is closed), and the server sheds
  // what overstays its deadlines.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_GE(crowd.open(), 300);
  EXPECT_GT(crowd.closed_by_server(), 0u);
}

TEST_F(Connections, ARequestMustBeWholeWithinItsDeadlineHoweverItTrickles) {
  RawClient slow(server_.port(), "127.0.0.1");
  ASSERT_TRUE(slow.connected());
  std::string request = "POST /Teeline2.asp HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nverb=GETIN";
  std::string answer;
  for (size_t i = 0; i < request.size() && answer.empty(); ++i) {  // a byte every 100 ms: never idle
    if (!slow.Send(request.substr(i, 1))) break;
    answer = slow.ReadAll(100);
  }
  answer += slow.ReadAll(2000);
  EXPECT_EQ(BodyOf(answer), "ERRequest not complete within 1 second.") << answer;
  EXPECT_TRUE(slow.closed());
}

TEST_F(Connections, AnIdleConnectionIsClosed) {
  RawClient idle(server_.port(), "127.0.0.1");
  ASSERT_TRUE(idle.connected());
  EXPECT_EQ(idle.ReadAll(3000), "");
  EXPECT_TRUE(idle.closed());
}

TEST_F(Connections, OneAddressHoldsOnlyItsShareOfConnections) {
  std::vector<std::unique_ptr<RawClient>> held;
  for (int i = 0; i < 8; ++i) held.push_back(std::make_unique<RawClient>(server_.port(), "127.78.0.1"));
  RawClient extra(server_.port(), "127.78.0.1");
  ASSERT_TRUE(extra.connected());  // the system accepts; the server closes it unread, long before its idle time
  extra.ReadAll(500);
  EXPECT_TRUE(extra.closed());
  RawClient other(server_.port(), "127.78.0.2");
  ASSERT_TRUE(other.Send("POST /checkuser.asp HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nverb="));
  EXPECT_NE(other.ReadAll(1000).find("ERBad request"), std::string::npos);
}

TEST_F(Connections, AMalformedRequestIsToldWhatWasWrong) {
  const std::string head = "POST /Teeline2.asp HTTP/1.1\r\nHost: x\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    bool end_writing;
    std::string answer;
  } cases[] = {
      {"negative length", head + "Content-Length: -1\r\n\r\n", false, "ERBad request: bad Content-Length."},
      {"truncated body", head + "Content-Length: 100\r\n\r\nverb=GETINFO", true,
       "ERBad request: the body ended before its announced length."},
      {"bad chunk size", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n\r\n", false,
       "ERBad request: bad chunk size."},
      {"over the cap", head + "Content-Length: 5000\r\n\r\n", false, "ERRequest too large."},
      {"not HTTP", "HELLO THERE\r\n\r\n", false, "ERBad request: not an HTTP request."},
  };
  for (const Case& c : cases) {
    RawClient client(server_.port(), "127.0.0.1");
    ASSERT_TRUE(client.Send(c.bytes)) << c.name;
    if (c.end_writing) client.EndWriting();
    EXPECT_EQ(BodyOf(client.ReadAll(2000)), c.answer) << c.name;
  }
}

}  // namespace
}  // namespace server_test

namespace server_test {
namespace {

// 20 wrong passwords (different names) "from" one client, then a right one
// "from" another; the X-Real-IP header names the client.
std::string AfterTwentyFailures(int port) {
  httplib::Client client("127.0.0.1", port);
  for (int i = 0; i < 20; ++i)
    client.Post("/checkuser.asp", {{"X-Real-IP", "10.9.9.9"}},
                "verb=CHECKUSER&user=n" + std::to_string(i) + "&password=x", "application/x-www-form-urlencoded");
  auto res = client.Post("/checkuser.asp", {{"X-Real-IP", "10.8.8.8"}}, "verb=CHECKUSER&user=ann&password=secret",
                         "application/x-www-form-urlencoded");
  return res ? res->body : "(no answer)";
}

class BehindAProxy : public ServerTest {
 protected:
  void Configure(server::ServerOptions* o) override { o->limits.trusted_proxy = "127.0.0.1"; }
};

TEST_F(BehindAProxy, TheProxysClientAddressIsTheOneCounted) {
  AddAccount("ann", "secret");
  EXPECT_EQ(AfterTwentyFailures(server_.port()), "OK");
}

class Direct : public ServerTest {};

TEST_F(Direct, AClientCannotNameItsOwnAddress) {
  AddAccount("ann", "secret");
  EXPECT_EQ(AfterTwentyFailures(server_.port()).rfind("ERToo many wrong passwords", 0), 0u);
}

}  // namespace
}  // namespace server_test
