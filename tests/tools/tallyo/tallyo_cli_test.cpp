// tallyo as a person uses it on a device `cedev init` made: options in any
// order, --help everywhere, and failures named with their code and meaning.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/shell_command.h"

namespace {

using Output = teel_test::ShellOutput;
using teel_test::Shell;

// Each test gets its own temporary directory, turned into a device by cedev init; SetUp fails the
// test when init exits non-zero, and TearDown removes the directory with everything under it.
class TallyoCli : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable array, not a
    // string literal.
    char pattern[] = "/tmp/tallyo-cli-XXXXXX";
    dir_ = mkdtemp(pattern);
    ASSERT_EQ(Shell(std::string(CEDEV) + " init --device " + dir_).code, 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The words are appended to the tool's path unquoted and run through the shell, so each test
  // passes --device dir_ itself, before or after the other words.
  Output T(const std::string& words) { return Shell(std::string(TALLYO) + " " + words); }
  std::string dir_;
};

TEST_F(TallyoCli, AFreshDeviceTakesAnAccountASectionAndItemsWithOptionsInAnyOrder) {
  EXPECT_EQ(T("account --device " + dir_).out.find("user:     (none)"), 0u);
  EXPECT_EQ(T("set-account bob+pa+ss --device " + dir_).code, 0);
  EXPECT_EQ(T("--device " + dir_ + " create-section 0x70 Teeline2 4 http://127.0.0.1:9/Teeline2.asp").code, 0);
  // 112 is the decimal form of the section created as 0x70 on the line above, so both number forms
  // name one section.
  EXPECT_EQ(T("insert --device " + dir_ + " 112 0a0b --id 0x40000001").code, 0);
  EXPECT_EQ(T("insert 112 0c --device " + dir_).code, 0);  // the next automatic id, 1
  Output items = T("items 112 --device " + dir_);
  EXPECT_NE(items.out.find("0x40000001"), std::string::npos) << items.out;
  // The two inserted bytes are listed followed by zeros, as 0a0b0000.
  EXPECT_NE(items.out.find("0a0b0000"), std::string::npos) << items.out;
  EXPECT_NE(items.out.find("0x00000001"), std::string::npos) << items.out;
  EXPECT_EQ(T("delete 112 1 --device " + dir_).code, 0);
  // The first delete removed item 1, so deleting it again finds nothing and exits 1.
  EXPECT_EQ(T("delete 112 1 --device " + dir_).code, 1);
  EXPECT_EQ(T("account --device " + dir_).out.find("user:     bob"), 0u);
}

TEST_F(TallyoCli, HelpAndMistakesAnswerPlainly) {
  struct Case {
    std::string words;
    int code;
    const char* says;
  };
  // Exit 0 for help and a sync with nothing to do, 2 for words the parser rejects (70000 is
  // refused as a section id, zz as hex), and 1 for a well-formed request that fails, such as
  // section 5 that was never created.
  const Case cases[] = {
      {"--help", 0, "create-section"},
      {"sync --help", 0, "section id (default: all)"},
      {"items 70000 --device " + dir_, 2, "not a section id"},
      {"frobnicate", 2, "tallyo --help"},
      {"items 5 --device " + dir_, 1, "no section 5"},
      {"insert 5 zz --device " + dir_, 2, "bad item id or hex data"},
      {"sync --device " + dir_, 0, "no sections to synchronise"},
  };
  for (auto& c : cases) {
    Output r = T(c.words);
    EXPECT_EQ(r.code, c.code) << c.words << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.words << "\n" << r.out;
  }
}

TEST_F(TallyoCli, ADamagedDatabaseIsReportedWhereAPersonLooks) {
  EXPECT_NE(T("events --device " + dir_).out.find("no events recorded"), std::string::npos);
  // Overwrites the score database with plain text so the next command finds it unreadable.
  std::ofstream(dir_ + "/fs/Program Files/Tallyo/score.udb") << "damaged by a crash";
  Output account = T("account --device " + dir_);
  EXPECT_EQ(account.code, 0) << account.out;
  EXPECT_NE(account.out.find("event:    "), std::string::npos) << account.out;
  EXPECT_NE(account.out.find("the score database was damaged: kept as \\Program Files\\Tallyo\\score.udb.damaged-"),
            std::string::npos)
      << account.out;
  EXPECT_NE(T("events --device " + dir_).out.find("a fresh one started"), std::string::npos);
}

TEST_F(TallyoCli, AProxyTakingLoopbackRequestsIsNamedAsSuch) {
  T("set-account bob+pw --device " + dir_);
  T("create-section 112 Teeline2 4 http://127.0.0.1:9/Teeline2.asp --device " + dir_);
  // env -u drops both spellings of no_proxy so the loopback address is not exempted and the proxy
  // from http_proxy handles the sync request; the sync then exits 1 with (-3) and a line naming
  // that proxy.
  Output r = Shell("env -u no_proxy -u NO_PROXY http_proxy=http://127.0.0.1:9 " + std::string(TALLYO) +
                   " sync --device " + dir_);
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.out.find("(-3)"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("a proxy from the environment (http_proxy=http://127.0.0.1:9) takes the requests"),
            std::string::npos)
      << r.out;
}

}  // namespace
