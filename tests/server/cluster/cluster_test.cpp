// The cluster layout of deploy/: nginx in front of two tallyo-server
// processes sharing one PostgreSQL. Handhelds sync through nginx; every
// acknowledged result is stored exactly once and both servers give the same
// rankings. Runs under support/with_postgres.sh; skips without nginx.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "server/loadgen/load_connection.h"
#include "server/loadgen/load_run.h"
#include "server/loadgen/server_process.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

const std::string kServer = std::string(TEEL_BINARY_DIR) + "/server/program/tallyo-server";
const std::string kDeploy = std::string(TEEL_SOURCE_DIR) + "/deploy";

// Binds a loopback socket to port 0, reads back the port the system chose, and closes the socket,
// giving nginx a port number to listen on.
int FreePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof addr;
  bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  getsockname(s, reinterpret_cast<sockaddr*>(&addr), &length);
  close(s);
  return ntohs(addr.sin_port);
}

// nginx with the layout's own configuration, stopped with the test.
class Nginx {
 public:
  // Stops nginx and reaps it, so the front process does not outlive the test.
  ~Nginx() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool Start(const std::string& prefix, int port, const std::vector<int>& servers, std::string* error) {
    // The layout's script prints a configuration for the front address and each server port; the
    // shell redirect stores it in the prefix folder.
    std::string command = kDeploy + "/nginx-conf.sh " + prefix + " 127.0.0.1:" + std::to_string(port);
    for (int p : servers) command += " " + std::to_string(p);
    command += " > " + prefix + "/nginx.conf";
    chmod(prefix.c_str(), 0755);  // the workers reach their temporary folders
    // The comma expression sets the message and returns false.
    if (std::system(command.c_str()) != 0) return *error = "cannot write the configuration", false;
    pid_ = fork();
    // In the child, nginx replaces the process and runs in the foreground, so pid_ is nginx itself
    // and the destructor's SIGTERM reaches it; _exit(127) ends a child whose exec failed.
    if (pid_ == 0) {
      std::string conf = prefix + "/nginx.conf";
      execlp("nginx", "nginx", "-p", prefix.c_str(), "-c", conf.c_str(), "-g", "daemon off;", nullptr);
      _exit(127);
    }
    for (int tries = 0; tries < 100; ++tries) {  // up within 5 s
      server::LoadConnection probe("127.0.0.1", port, 1);
      std::string answer;
      // Any answer to a news request means nginx listens and a server behind it replies.
      if (probe.Post("/News.exe", "verb=GETNEWSFILES", &answer)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // After 100 tries of 50 ms each, the error carries nginx's own log.
    std::ifstream log(prefix + "/error.log");
    *error = "nginx did not answer: " + std::string(std::istreambuf_iterator<char>(log), {});
    return false;
  }

 private:
  pid_t pid_ = -1;
};

std::string RankingSeenBy(int port, const server::LoadOptions& load) {
  // Asks for 11 ids, 0x60001010 through 0x6000101A, as the first handheld, and returns the raw
  // answer so two servers can be compared byte for byte.
  std::string ids = Hex({11});
  for (uint32_t slot = 0; slot <= 10; ++slot) ids += Hex({0x60001010 + slot});
  server::LoadConnection connection("127.0.0.1", port, 10);
  std::string answer;
  connection.Post("/Teeline2.asp",
                  "verb=RECEIVE&user=" + server::HandheldName(load, 0) + "&password=" + load.password + "&param=" + ids,
                  &answer);
  return answer;
}

int64_t CountResults(const std::string& url) {
  PGconn* conn = PQconnectdb(url.c_str());
  PGresult* r = PQexec(conn, "SELECT COUNT(*) FROM results");
  // -1 on a failed query, which no expected count can equal.
  int64_t n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::strtoll(PQgetvalue(r, 0, 0), nullptr, 10) : -1;
  PQclear(r);
  PQfinish(conn);
  return n;
}

TEST(Cluster, SyncsThroughNginxToTwoServersKeepEveryResultOnceAndRankingsAgree) {
  if (!WantsPostgres() || getenv("TEEL_NO_POSTGRES"))
    GTEST_SKIP() << "cluster test skipped: no throw-away PostgreSQL (pg_virtualenv)";
  if (std::system("command -v nginx >/dev/null 2>&1") != 0) GTEST_SKIP() << "cluster test skipped: nginx not installed";
  std::string url = FreshPostgresDatabase(), error;
  ASSERT_FALSE(url.empty());
  server::LoadOptions load;
  // 200 handhelds syncing twice each: 400 acknowledged sends are expected.
  load.handhelds = 200;
  load.syncs_each = 2;
  load.threads = 8;
  load.max_seconds = 60;
  {
    auto store = server::ScoreStore::Open(url, &error);
    ASSERT_TRUE(store && server::CreateHandheldAccounts(store.get(), load, &error)) << error;
  }
  TempDir a, b, front;
  server::ServerProcess one, two;
  for (auto [process, dir] : {std::pair{&one, &a}, std::pair{&two, &b}})
    ASSERT_TRUE(process->Start(kServer, {"--data", dir->path, "--port", "0", "--database", url, "--trusted-proxy",
                                         "127.0.0.1"},
                               &error))
        << error;
  Nginx nginx;
  int port = FreePort();
  ASSERT_TRUE(nginx.Start(front.path, port, {one.port(), two.port()}, &error)) << error;

  // All load goes through nginx's port only.
  load.ports = {port};
  server::LoadResult result = server::RunLoad(load);
  EXPECT_EQ(result.failed_syncs, 0u);
  uint64_t acked = 0;
  for (uint32_t n : result.acked_sends) acked += n;
  EXPECT_EQ(acked, uint64_t{load.handhelds} * load.syncs_each);
  auto store = server::ScoreStore::Open(url, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(server::CountLostHandhelds(store.get(), load, result), 0u);
  // 7 results a sync: 400 syncs give 2800 rows, and a send stored twice would push the count
  // higher.
  EXPECT_EQ(CountResults(url), static_cast<int64_t>(7 * acked));  // 7 results a sync, none twice

  std::string seen_one = RankingSeenBy(one.port(), load), seen_two = RankingSeenBy(two.port(), load);
  EXPECT_EQ(seen_one.substr(0, 2), "OK");
  // Sharing the database, the two servers must answer identically, and so must nginx whichever
  // server it picks.
  EXPECT_EQ(seen_one, seen_two);
  EXPECT_EQ(RankingSeenBy(port, load), seen_one);
}

}  // namespace
}  // namespace server_test
