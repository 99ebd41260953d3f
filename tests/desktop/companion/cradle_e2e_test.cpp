// The cradle from end to end on loopback: a device made by `cedev init`, a
// desktop with TallyoPC registered to start on connection, the score
// server's file area on a real FTP server and its scripts on a loopback
// HTTP server; `cedev cradle` runs it all as the desktop would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tests/support/free_port.h"
#include "tests/scorelib/support/fake_score_server.h"

#include "tests/support/shell_command.h"

namespace fs = std::filesystem;
using tallyo_test::FakeScoreServer;

namespace {

using Output = teel_test::ShellOutput;
using teel_test::Shell;

const auto kOld = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
const auto kNew = fs::file_time_type::clock::now() - std::chrono::hours(24);

class CradleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/cradle-e2e-XXXXXX";
    dir_ = mkdtemp(pattern);
    dev_ = dir_ + "/device";
    desk_ = dir_ + "/desktop";
    area_ = dir_ + "/area";
    ASSERT_EQ(Shell(std::string(CEDEV) + " init --device " + dev_).code, 0);
    // The companion installed on the desktop and registered to start.
    ASSERT_EQ(Shell(std::string(CEDEV) + " init-desktop --desktop " + desk_).code, 0);
    fs::last_write_time(ProgramCopy(), kOld);
    score_.SetAnswer([](const tallyo_test::SeenRequest& r) {
      if (r.Verb() == "GETINFO") return std::string("OK00000000");
      if (r.Verb() == "SEND") return std::string("OK");
      return std::string("OK0000000000000000");
    });
    score_.Start();
    ftpPort_ = teel_test::FreePort();
    DeskReg("set 'Software\\Apps\\ORVANE Tallyo' ScoreServer sz " + score_.Url(""));
    DeskReg("set 'Software\\Apps\\ORVANE Tallyo' FtpServer sz 127.0.0.1:" + std::to_string(ftpPort_));
    // A played round waiting on the handheld.
    Tallyo("set-account bob+secret");
    Tallyo("create-section 112 Teeline2 8 " + score_.Url("/Teeline2.asp"));
    Tallyo("insert 112 0102030405060708 --id 0x40000001");
    // The file area holds the same program and library as installed.
    fs::create_directories(area_ + "/ARM");
    fs::copy_file(TALLYO_PC, area_ + "/TallyoPC.exe");
    fs::copy_file(HandheldLibrary(), area_ + "/ARM/TallyoCE.dll");
    fs::last_write_time(area_ + "/TallyoPC.exe", kOld);
    fs::last_write_time(area_ + "/ARM/TallyoCE.dll", kOld);
    fs::last_write_time(HandheldLibrary(), kOld);
  }

  void TearDown() override {
    StopFtp();
    Shell(std::string(CEDEV) + " uncradle --device " + dev_ + " --desktop " + desk_);
    score_.Stop();
    fs::remove_all(dir_);
  }

  void DeskReg(const std::string& words) {
    ASSERT_EQ(Shell(std::string(CEDEV) + " reg --device " + desk_ + " " + words).code, 0) << words;
  }
  Output Tallyo(const std::string& words) {
    Output r = Shell(std::string(TALLYO) + " --device " + dev_ + " " + words);
    EXPECT_EQ(r.code, 0) << words << "\n" << r.out;
    return r;
  }

  void StartFtp(int cut = -1) {
    ftp_ = fork();
    if (ftp_ == 0) {
      std::string port = std::to_string(ftpPort_), bytes = std::to_string(cut);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      if (cut >= 0)
        execl("/usr/bin/python3", "python3", FTP_AREA, area_.c_str(), port.c_str(), bytes.c_str(), nullptr);
      else
        execl("/usr/bin/python3", "python3", FTP_AREA, area_.c_str(), port.c_str(), nullptr);
      _exit(127);
    }
    // Ready once it accepts a connection (bounded: 10 s).
    for (int i = 0; i < 200; ++i) {
      int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_port = htons(uint16_t(ftpPort_));
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      bool up = connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      close(fd);
      if (up) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << "the FTP server did not start";
  }
  void StopFtp() {
    if (ftp_ > 0) {
      kill(ftp_, SIGTERM);
      waitpid(ftp_, nullptr, 0);
      ftp_ = -1;
    }
  }

  Output Cradle() {
    std::string env =
        "env -u http_proxy -u HTTP_PROXY -u ftp_proxy -u FTP_PROXY TEEL_HEADLESS=1 TEEL_TRACE=" + dir_ + "/trace.txt ";
    return Shell(env + CEDEV + " cradle --wait 60 --device " + dev_ + " --desktop " + desk_);
  }
  void Uncradle() { Shell(std::string(CEDEV) + " uncradle --device " + dev_ + " --desktop " + desk_); }
  // TallyoSetup as a user runs it with the handheld in its cradle: types the
  // account and presses Install.
  void SetUpAccount(const std::string& user, const std::string& password) {
    ASSERT_EQ(Shell(std::string(CEDEV) + " cradle --no-autostart --device " + dev_ + " --desktop " + desk_).code, 0);
    std::ofstream(dir_ + "/setup.txt") << "at 150 text " << user << "\nat 200 key down down\nat 250 text " << password
                                       << "\nat 300 key enter down\n";
    Output r = Shell("TEEL_HEADLESS=1 TEEL_DESKTOP=" + desk_ + " TEEL_SCRIPT=" + dir_ + "/setup.txt TEEL_TRACE=" + dir_ +
                     "/setup-trace.txt timeout 60 " + TALLYO_SETUP);
    EXPECT_EQ(r.code, 0) << r.out;
    std::ifstream trace(dir_ + "/setup-trace.txt");
    std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("Installation Completed."), std::string::npos) << text;
    Uncradle();
  }
  int Sends() {
    int n = 0;
    for (auto& r : score_.Seen()) n += r.Verb() == "SEND";
    return n;
  }

  std::string ProgramCopy() const { return desk_ + "/fs/Windows/TallyoPC.exe"; }
  std::string OtherCopy() const { return desk_ + "/fs/Windows/_TallyoPC.exe"; }
  std::string HandheldLibrary() const { return dev_ + "/fs/Windows/TallyoCE.dll"; }

  std::string dir_, dev_, desk_, area_;
  FakeScoreServer score_;
  int ftpPort_ = 0;
  pid_t ftp_ = -1;
};

TEST_F(CradleTest, EverythingCurrentDeletesTheLeftoverAndRelaysTheRound) {
  std::ofstream(OtherCopy()) << "previous version";
  // A section of another server, listed first: refused, and the game's still goes.
  Tallyo("create-section 111 Other 8 http://127.0.0.2:" + std::to_string(score_.port()) + "/Other.asp");
  StartFtp();
  Output r = Cradle();
  EXPECT_NE(r.out.find("TallyoPC: update check 0"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(OtherCopy()));
  EXPECT_EQ(Sends(), 1) << r.out;
  bool sawItem = false;
  for (auto& s : score_.Seen())
    sawItem = sawItem || (s.Verb() == "SEND" && s.body.find("01000040") != std::string::npos &&
                          s.body.find("0102030405060708") != std::string::npos);
  EXPECT_TRUE(sawItem);
  EXPECT_NE(Tallyo("items 112").out.find("synced"), std::string::npos);
  for (auto& s : score_.Seen()) EXPECT_EQ(s.path, "/Teeline2.asp");
  std::ifstream trace(dir_ + "/trace.txt");
  std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("relay-refused http://127.0.0.2:"), std::string::npos) << text;
  EXPECT_NE(r.out.find("1 refused, end status -3"), std::string::npos) << r.out;
}

TEST_F(CradleTest, OnlyAnOutdatedLibraryIsReplacedWithTheServersTimeAndNoSyncRuns) {
  fs::last_write_time(area_ + "/ARM/TallyoCE.dll", kNew);
  StartFtp();
  Output r = Cradle();
  EXPECT_NE(r.out.find("TallyoPC: update check 1"), std::string::npos) << r.out;
  auto seconds = [](fs::file_time_type t) {
    return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
  };
  // Whole seconds on the handheld: the server's time, its fraction dropped.
  EXPECT_LE(std::abs(seconds(fs::last_write_time(HandheldLibrary())) - seconds(kNew)), 1);
  EXPECT_FALSE(fs::exists(OtherCopy()));  // the program was current
  EXPECT_EQ(score_.Seen().size(), 0u);
  std::ifstream trace(dir_ + "/trace.txt");
  std::string text((std::istreambuf_iterator<char>(trace)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("is updated successfully"), std::string::npos);
  EXPECT_NE(text.find("dialog-show \"ORVANE Tallyo Auto Upate\""), std::string::npos);
}

TEST_F(CradleTest, ADownloadCutInTheMiddleReplacesNothingAndTheNextCradlingTriesAgain) {
  struct Case {
    bool programNewer;
    const char* result;
  };
  const Case cases[] = {{true, "TallyoPC: update check -7"}, {false, "TallyoPC: update check -8"}};
  auto libraryBytes = fs::file_size(HandheldLibrary());
  auto libraryTime = fs::last_write_time(HandheldLibrary());
  for (auto& c : cases) {
    SCOPED_TRACE(c.result);
    fs::last_write_time(area_ + "/ARM/TallyoCE.dll", kNew);
    fs::last_write_time(area_ + "/TallyoPC.exe", c.programNewer ? kNew : kOld);
    StartFtp(1000);
    Output r = Cradle();
    StopFtp();
    Shell(std::string(CEDEV) + " uncradle --device " + dev_ + " --desktop " + desk_);
    EXPECT_NE(r.out.find(c.result), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("failed; the old copy stays: ftp "), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(OtherCopy()));
    EXPECT_FALSE(fs::exists(OtherCopy() + ".part"));
    EXPECT_FALSE(fs::exists(desk_ + "/fs/Temp/TallyoCE.dll.part"));
    EXPECT_EQ(fs::file_size(HandheldLibrary()), libraryBytes);
    EXPECT_EQ(fs::last_write_time(HandheldLibrary()), libraryTime);
    EXPECT_EQ(Sends(), 0);
  }
  // The next cradling tries again, and a whole download is taken.
  StartFtp();
  Output again = Cradle();
  EXPECT_NE(again.out.find("TallyoPC: update check 1"), std::string::npos) << again.out;
  EXPECT_NE(fs::last_write_time(HandheldLibrary()), libraryTime);
}

TEST_F(CradleTest, NoLibraryOrAnUnlistedProcessorEndsBeforeAnyUpdateOrSync) {
  // No FTP server runs: an access would fail as -5, not end as below.
  ASSERT_EQ(
      Shell(std::string(CEDEV) + " reg --device " + dev_ + " set 'SOFTWARE\\Apps\\ORVANE Tallyo' Processor sz 1234")
          .code,
      0);
  Output r = Cradle();
  EXPECT_NE(r.out.find("TallyoPC: update check -4"), std::string::npos) << r.out;
  Shell(std::string(CEDEV) + " uncradle --device " + dev_ + " --desktop " + desk_);
  fs::remove(HandheldLibrary());
  r = Cradle();
  EXPECT_NE(r.out.find("TallyoPC: update check -2"), std::string::npos) << r.out;
  EXPECT_EQ(score_.Seen().size(), 0u);
}

// An updated companion runs as "_TallyoPC.exe" and removes the plain copy;
// setting the account up again afterwards registers the copy that is there,
// so the next cradling still synchronises.
TEST_F(CradleTest, AfterASelfUpdateTheAccountSetupKeepsTheCompanionStarting) {
  fs::last_write_time(area_ + "/TallyoPC.exe", kNew);
  StartFtp();
  Output r = Cradle();
  EXPECT_NE(r.out.find("TallyoPC: update check 1"), std::string::npos) << r.out;
  Uncradle();
  r = Cradle();  // the updated copy: current, removes the one it replaced, relays
  EXPECT_NE(r.out.find("TallyoPC: update check 0"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(ProgramCopy()));
  EXPECT_EQ(Sends(), 1);
  Uncradle();

  SetUpAccount("bob", "secret");
  Tallyo("insert 112 1112131415161718 --id 0x40000002");
  r = Cradle();
  EXPECT_EQ(r.out.find("is not a program"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TallyoPC: update check 0"), std::string::npos) << r.out;
  EXPECT_EQ(Sends(), 2);
}

// An account with accented letters, set up on the desktop, synchronises: the
// handheld sends it in Latin-1 as the server knows it.
TEST_F(CradleTest, ALatinOneAccountSetUpOnTheDesktopSynchronises) {
  StartFtp();
  SetUpAccount("jos\u00e9", "caf\u00e9123");
  Output r = Cradle();
  EXPECT_EQ(Sends(), 1) << r.out;
  int checks = 0;
  for (auto& s : score_.Seen()) {
    checks += s.path == "/checkuser.asp";
    EXPECT_NE(s.body.find("&user=jos\xe9&password=caf\xe9" "123"), std::string::npos) << s.path << " " << s.body;
  }
  EXPECT_EQ(checks, 1);
  EXPECT_NE(Tallyo("items 112").out.find("synced"), std::string::npos);
}

}  // namespace
