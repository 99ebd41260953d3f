// The desktop dialogs for real, under Xvfb, and headless from a script.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/shell_command.h"

namespace {

std::string Shell(const std::string& command, int* code) {
  teel_test::ShellOutput r = teel_test::Shell(command);
  *code = r.code;
  return r.out;
}

TEST(Dialogs, AModelessDialogShowsAndAMessageBoxTakesTheClickedAnswerUnderXvfb) {
  std::string png = std::filesystem::absolute("dialog.png").string();
  std::filesystem::remove(png);
  int code = 0;
  std::string out = Shell("env -u TEEL_HEADLESS TEEL_TRACE= LSAN_OPTIONS=suppressions=" + std::string(GTK_LEAKS) +
                              " xvfb-run -a -s '-screen 0 640x480x24' " + std::string(DIALOG_PROBE) + " " + png,
                          &code);
  EXPECT_EQ(code, 0) << out;
  EXPECT_NE(out.find("visible 1"), std::string::npos) << out;
  EXPECT_NE(out.find("shot 1"), std::string::npos) << out;
  EXPECT_NE(out.find("answer 7"), std::string::npos) << out;  // No
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

TEST(Dialogs, HeadlessBoxesTakeTheScriptsAnswersAndEverythingIncludingShellOpenIsTraced) {
  std::ofstream("answers.txt") << "at 0 answer no\n";
  std::filesystem::remove("trace.txt");
  int code = 0;
  std::string out =
      Shell("TEEL_HEADLESS=1 TEEL_SCRIPT=answers.txt TEEL_TRACE=trace.txt " + std::string(DIALOG_PROBE) + " unused.png",
            &code);
  EXPECT_NE(out.find("visible 0"), std::string::npos) << out;
  EXPECT_NE(out.find("answer 7"), std::string::npos) << out;
  std::ifstream in("trace.txt");
  std::string trace((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(trace.find("dialog-show \"ORVANE Tallyo Auto Upate\""), std::string::npos) << trace;
  EXPECT_NE(trace.find("dialog-hide"), std::string::npos) << trace;
  EXPECT_NE(trace.find("msgbox \"Tallyo\" \"Synchronise the scores now?\" -> no"), std::string::npos) << trace;
  EXPECT_NE(out.find("open 1"), std::string::npos) << out;
  EXPECT_NE(trace.find("shell-open http://127.0.0.1:8080/sign_up.asp"), std::string::npos) << trace;
}

}  // namespace
