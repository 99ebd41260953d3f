// cedev on a real device folder: init, the registry round trip, and run.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/shell_command.h"

namespace {
// Exit code and captured output of one cedev run.
struct Result {
  int code;
  std::string out;
};

// CEDEV, a string macro, names the tool; the line goes through the shell, so single quotes in args
// keep keys with spaces as one word.
Result Cedev(const std::string& args) {
  const teel_test::ShellOutput s = teel_test::Shell(std::string(CEDEV) + " " + args);
  return Result{s.code, s.out};
}

// Each test gets its own temporary folder; dev_ holds a --device option naming a device subfolder
// inside it, with a trailing space so more arguments can follow.
class CedevTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/teel-cedev-XXXXXX";
    dir_ = mkdtemp(tmpl);
    dev_ = "--device " + dir_ + "/device ";
  }
  void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }
  std::string dir_, dev_;
};
TEST_F(CedevTest, InitWritesTheInstallationValues) {
  Result r = Cedev("init " + dev_);
  ASSERT_EQ(r.code, 0) << r.out;
  // Values print with a trailing newline; the quotes keep the key's space inside one shell word.
  EXPECT_EQ(Cedev("reg " + dev_ + "get 'Software\\Apps\\Orvane Teeline2' InstallDir").out, "\\Vareded\\\n");
  EXPECT_EQ(Cedev("reg " + dev_ + "get 'Software\\Apps\\Orvane Teeline2' VER").out, "101\n");
  // Running it again keeps the device as it is.
  EXPECT_EQ(Cedev("init " + dev_).code, 0);
}

TEST_F(CedevTest, RegistryRoundTrip) {
  // Key quoted for the shell, with a trailing space before the value name.
  const std::string key = "'HKLM\\Software\\Apps\\ORVANE Tallyo' ";
  struct Case {
    const char* name;
    const char* type;
    const char* data;
    const char* shown;
  };
  // Each value is set with a type and read back: the dword given as 0x10 shows as decimal 16,
  // binary data as hex bytes.
  const Case cases[] = {
      {"NewsAddress", "sz", "'http://news.example/a b'", "http://news.example/a b"},
      {"AutoSync", "dword", "0x10", "16"},
      {"Blob", "binary", "00ff10", "00ff10"},
  };
  for (auto& c : cases) {
    Result set = Cedev("reg " + dev_ + "set " + key + c.name + " " + c.type + " " + c.data);
    EXPECT_EQ(set.code, 0) << set.out;
    EXPECT_EQ(Cedev("reg " + dev_ + "get " + key + c.name).out, std::string(c.shown) + "\n");
  }
  // list prints each value as name, type and shown data on its own line.
  std::string list = Cedev("reg " + dev_ + "list " + key).out;
  EXPECT_NE(list.find("AutoSync dword 16\n"), std::string::npos) << list;
  EXPECT_NE(list.find("Blob binary 00ff10\n"), std::string::npos) << list;
  EXPECT_EQ(Cedev("reg " + dev_ + "del " + key + "AutoSync").code, 0);
  // Exit code 1 marks a value or key that is not there; 2 is kept for refused input.
  EXPECT_EQ(Cedev("reg " + dev_ + "get " + key + "AutoSync").code, 1);
  // Deleting with no value name removes the whole key, so listing it then fails.
  EXPECT_EQ(Cedev("reg " + dev_ + "del " + key).code, 0);
  EXPECT_EQ(Cedev("reg " + dev_ + "list " + key).code, 1);
  // Bad data and bad commands are refused without writing.
  EXPECT_EQ(Cedev("reg " + dev_ + "set " + key + "X dword 12abc").code, 2);
  // An odd count of hex digits is refused.
  EXPECT_EQ(Cedev("reg " + dev_ + "set " + key + "X binary 0").code, 2);
  // An unknown type is refused.
  EXPECT_EQ(Cedev("reg " + dev_ + "set " + key + "X float 1").code, 2);
  // get without a value name is a usage error.
  EXPECT_EQ(Cedev("reg " + dev_ + "get " + key).code, 2);
  // None of the refused sets wrote anything, so the key still does not exist.
  EXPECT_EQ(Cedev("reg " + dev_ + "list " + key).code, 1);
  EXPECT_EQ(Cedev("frobnicate").code, 2);
}

TEST_F(CedevTest, RunPassesThePlatformOptionsAndTheExitCode) {
  // The script file must exist for run to accept it.
  std::ofstream(dir_ + "/s.txt") << "at 10 quit\n";
  // PROBE is the probe program; its argument 7 becomes its exit code, which run passes back.
  Result r = Cedev("run " + dev_ + "--script " + dir_ + "/s.txt --capture " + dir_ + "/cap --trace " + dir_ +
                   "/t.txt --panel rotated --scale 3 " + PROBE + " 7");
  EXPECT_EQ(r.code, 7) << r.out;
  EXPECT_NE(r.out.find("TEEL_DEVICE=" + dir_ + "/device\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TEEL_HEADLESS=1\n"), std::string::npos);  // a script implies headless
  EXPECT_NE(r.out.find("TEEL_SCRIPT=" + dir_ + "/s.txt\n"), std::string::npos);
  EXPECT_NE(r.out.find("TEEL_CAPTURE=" + dir_ + "/cap\n"), std::string::npos);
  EXPECT_NE(r.out.find("TEEL_TRACE=" + dir_ + "/t.txt\n"), std::string::npos);
  EXPECT_NE(r.out.find("TEEL_PANEL=rotated\n"), std::string::npos);
  EXPECT_NE(r.out.find("TEEL_SCALE=3\n"), std::string::npos);
  // A missing script, an unknown panel and an unknown program each give 2.
  EXPECT_EQ(Cedev("run " + dev_ + "--script " + dir_ + "/missing.txt " + PROBE).code, 2);
  EXPECT_EQ(Cedev("run " + dev_ + "--panel sideways " + PROBE).code, 2);
  EXPECT_EQ(Cedev("run " + dev_ + "nosuchprogram").code, 2);
}

TEST_F(CedevTest, OptionsComeInAnyOrderAndThoseAfterTheProgramAreItsOwn) {
  // Options before the program are cedev's; "5 --device elsewhere" goes to the probe, so the
  // device stays under dir_.
  Result r = Cedev("run --headless " + dev_ + PROBE + " 5 --device elsewhere");
  EXPECT_EQ(r.code, 5) << r.out;
  EXPECT_NE(r.out.find("TEEL_DEVICE=" + dir_ + "/device\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("TEEL_HEADLESS=1\n"), std::string::npos) << r.out;
  // The --device option may also come before the command.
  EXPECT_EQ(Cedev(dev_ + "run --headless " + PROBE + " 6").code, 6);
  for (const char* help : {"--help", "run --help", "reg --help", "cradle --help", "uncradle --help", "init --help"}) {
    Result h = Cedev(help);
    EXPECT_EQ(h.code, 0) << help;
    EXPECT_NE(h.out.find("Usage"), std::string::npos) << help << h.out;
  }
  // A surplus argument after init is refused.
  EXPECT_EQ(Cedev("init " + dev_ + "surplus").code, 2);
}

TEST_F(CedevTest, CradleStartsTheAgentOnceAndUncradleEndsIt) {
  std::string desk = " --desktop " + dir_ + "/desktop";
  Result r = Cedev("cradle " + dev_ + desk);
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("no auto-start programs"), std::string::npos) << r.out;
  // Either check passes once the agent's socket exists in the device folder.
  EXPECT_TRUE(std::ifstream(dir_ + "/device/agent.sock").good() ||
              access((dir_ + "/device/agent.sock").c_str(), F_OK) == 0);
  std::string cradled;
  // The desktop's cradle file holds the cradled device's path on its first line.
  std::getline(std::ifstream(dir_ + "/desktop/cradle"), cradled);
  EXPECT_EQ(cradled, dir_ + "/device");
  // A second cradle only reports that the device is already cradled.
  EXPECT_NE(Cedev("cradle " + dev_ + desk).out.find("already in its cradle"), std::string::npos);
  EXPECT_EQ(Cedev("uncradle " + dev_ + desk).code, 0);
  // Uncradle removes both the agent's socket and the desktop's cradle file.
  EXPECT_NE(access((dir_ + "/device/agent.sock").c_str(), F_OK), 0);
  EXPECT_NE(access((dir_ + "/desktop/cradle").c_str(), F_OK), 0);
}

}  // namespace
