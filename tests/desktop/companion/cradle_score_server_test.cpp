// The cradle against the real stand-in score server (`tallyo-server`, as
// `make serve` runs it, with its FTP update area filled from this build):
// a round played on the handheld reaches the server's leaderboard through
// TallyoPC's relay, and the rankings come back to the handheld.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/free_port.h"
#include "tests/support/shell_command.h"

namespace fs = std::filesystem;
using teel_test::Shell;

namespace {

bool Accepts(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool up = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return up;
}

class ScoreServerCradle : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/cradle-server-XXXXXX";
    dir_ = mkdtemp(pattern);
    http_ = teel_test::FreePort();
    ftp_ = teel_test::FreePort();
    std::string data = dir_ + "/server-data";
    ASSERT_EQ(Shell("bash " + std::string(FILL_FTP_AREA) + " " + TEEL_BINARY_DIR + " " + data + "/ftp").code, 0);
    server_ = fork();
    if (server_ == 0) {
      int log = open((dir_ + "/server.log").c_str(), O_WRONLY | O_CREAT, 0644);
      dup2(log, 1);
      dup2(log, 2);
      std::string p = std::to_string(http_), f = std::to_string(ftp_);
      execl(SCORE_SERVER, SCORE_SERVER, "--data", data.c_str(), "--host", "127.0.0.1", "--port", p.c_str(),
            "--ftp-port", f.c_str(), nullptr);
      _exit(127);
    }
    // Both services answer within moments (bounded: 15 s).
    for (int i = 0; i < 300 && !(Accepts(http_) && Accepts(ftp_)); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(Accepts(http_) && Accepts(ftp_)) << "the score server did not start";
  }
  void TearDown() override {
    Shell(std::string(CEDEV) + " uncradle --device " + dir_ + "/device --desktop " + dir_ + "/desktop");
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(http_) + path; }

  std::string dir_;
  int http_ = 0, ftp_ = 0;
  pid_t server_ = -1;
};

TEST_F(ScoreServerCradle, APlayedRoundReachesTheServerThroughTheCradleAndRankingsComeBack) {
  std::string dev = dir_ + "/device", desk = dir_ + "/desktop";
  std::string cedev = std::string(CEDEV), tallyo = std::string(TALLYO) + " --device " + dev + " ";
  auto ok = [](const std::string& command) {
    auto r = Shell(command);
    EXPECT_EQ(r.code, 0) << command << "\n" << r.out;
    return r.out;
  };
  ok("env -u http_proxy -u HTTP_PROXY curl -s -o /dev/null -d 'user=ann&password=fairway9&again=fairway9' " +
     Url("/signup"));
  ok(cedev + " init --device " + dev);
  ok(cedev + " init-desktop --desktop " + desk);
  ok(cedev + " reg --device " + desk + " set 'Software\\Apps\\ORVANE Tallyo' ScoreServer sz " + Url(""));
  ok(cedev + " reg --device " + desk +
     " set 'Software\\Apps\\ORVANE Tallyo' FtpServer sz 127.0.0.1:" + std::to_string(ftp_));
  ok(tallyo + "set-account ann+fairway9");
  // The game's section and a round total of 71 (at byte 20 of a 30-byte item).
  ok(tallyo + "create-section 112 Teeline2 30 " + Url("/Teeline2.asp"));
  ok(tallyo + "insert 112 " + std::string(40, '0') + "47000000" + std::string(12, '0') + " --id 0x40001010");

  std::string out = ok("env -u http_proxy -u HTTP_PROXY TEEL_HEADLESS=1 " + cedev + " cradle --wait 60 --device " +
                       dev + " --desktop " + desk);
  EXPECT_NE(out.find("TallyoPC: update check 0"), std::string::npos) << out;
  EXPECT_NE(out.find("0 refused, end status -3"), std::string::npos) << out;

  std::string items = ok(tallyo + "items 112");
  EXPECT_NE(items.find("0x40001010"), std::string::npos) << items;
  EXPECT_NE(items.find("synced "), std::string::npos) << items;
  // The rankings came back, ann's round among them (her name in hex).
  EXPECT_NE(items.find("server-owned"), std::string::npos) << items;
  EXPECT_NE(items.find("616e6e00"), std::string::npos) << items;
  std::string board = ok("env -u http_proxy -u HTTP_PROXY curl -s " + Url("/leaderboard/Teeline2"));
  EXPECT_NE(board.find("ann"), std::string::npos) << board;
}

}  // namespace
