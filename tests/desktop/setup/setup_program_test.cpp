// TallyoSetup as a user runs it, headless under a script: typing the account
// and pressing Install puts it on the handheld; Cancel writes nothing;
// Create Account opens the sign-up page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/skip.h"
#include "platform/ce/registry.h"
#include "tests/desktop/setup_support/cradled_handheld.h"
#include "tests/scorelib/support/fake_score_server.h"

namespace {

using setup_test::CradledHandheld;

// The focus starts in the user name; Tab order: user name, password,
// Create Account, Install, Cancel.
constexpr char kNext[] = "key down down";
// Script actions: kNext moves one step along the tab order and kPress presses Enter.
constexpr char kPress[] = "key enter down";

// TallyoSetup's exit code and the trace it wrote.
struct SetupRun {
  int exit_code;
  std::string trace;
};

// Writes the script, stores `server` in the desktop registry through cedev before the program
// starts, then runs TallyoSetup with a 60-second timeout. With in_window, the headless setting is
// dropped and the program runs under xvfb-run on a 640x480x24 screen, with LSan suppressions from
// GTK_LEAKS.
SetupRun RunSetup(const CradledHandheld& handheld, const std::string& script, const std::string& server,
                  bool in_window = false) {
  std::string dir = handheld.root();
  std::ofstream(dir + "/script.txt") << script;
  // The score server's address is the desktop's configuration.
  std::string reg = "\"Software\\Apps\\ORVANE Tallyo\"";
  setup_test::Shell(setup_test::Cedev() + " --device " + handheld.desktop() + " reg set " + reg + " ScoreServer sz " +
                    server);
  std::string command = std::string(in_window ? "" : "TEEL_HEADLESS=1 ") + "TEEL_DESKTOP=" + handheld.desktop() +
                        " TEEL_SCRIPT=" + dir + "/script.txt TEEL_TRACE=" + dir + "/trace.txt timeout 60 " +
                        (in_window ? "env LSAN_OPTIONS=suppressions=" + std::string(GTK_LEAKS) +
                                         " xvfb-run -a -s \"-screen 0 640x480x24\" "
                                   : std::string()) +
                        setup_test::BuildPath("desktop/setup/TallyoSetup");
  // The trace is read only after the program has exited.
  int code = setup_test::Shell(command);
  return SetupRun{code, setup_test::ReadFile(dir + "/trace.txt")};
}

TEST(SetupProgram, TypedAccountIsInstalledOnTheCradledHandheld) {
  CradledHandheld handheld;
  tallyo_test::FakeScoreServer server;
  server.SetAnswer([](const tallyo_test::SeenRequest&) { return std::string("OK"); });
  server.Start();
  // At 150 the user name is typed, at 200 focus moves to the password, at 250 the password is
  // typed, and at 300 Enter is pressed.
  std::string script =
      std::string("at 150 text lefty\nat 200 ") + kNext + "\nat 250 text 4+4=8\nat 300 " + kPress + "\n";
  SetupRun run = RunSetup(handheld, script, server.Url(""));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.trace.find("dialog \"TallyoSetup\" shown"), std::string::npos) << run.trace;
  EXPECT_NE(run.trace.find("setup check-user -> OK"), std::string::npos) << run.trace;
  EXPECT_NE(run.trace.find("\"Tallyo\" \"ORVANE Tallyo Installation Completed.\" -> ok"), std::string::npos)
      << run.trace;
  EXPECT_NE(run.trace.find("dialog \"TallyoSetup\" ended 1"), std::string::npos) << run.trace;
  // Neither the typed user name nor the password may appear in the trace.
  EXPECT_EQ(run.trace.find("lefty"), std::string::npos);
  EXPECT_EQ(run.trace.find("4+4=8"), std::string::npos);
  ASSERT_EQ(server.Seen().size(), 1u);
  // Exactly one check reached the server, with the account as typed.
  EXPECT_EQ(server.Seen()[0].body, "verb=CHECKUSER&user=lefty&password=4+4=8");
}

TEST(SetupProgram, CancelWritesNothingAndCreateAccountOpensTheSignUpPage) {
  CradledHandheld handheld(false);
  tallyo_test::FakeScoreServer server;
  server.Start();
  // From the user name, two kNext steps reach Create Account, which Enter presses; the quit at 200
  // ends the dialog with 2.
  std::string script = std::string("at 100 ") + kNext + "\nat 110 " + kNext + "\nat 120 " + kPress + "\nat 200 quit\n";
  SetupRun run = RunSetup(handheld, script, server.Url(""));
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.trace.find("shell-open " + server.Url("/product/Flipwell/sign_up.asp")), std::string::npos)
      << run.trace;
  EXPECT_NE(run.trace.find("dialog \"TallyoSetup\" ended 2"), std::string::npos) << run.trace;
  // No account check and no auto-start entry: Cancel writes nothing.
  EXPECT_TRUE(server.Seen().empty());
  EXPECT_EQ(run.trace.find("AutoStartOnConnect"), std::string::npos) << run.trace;
}

}  // namespace

namespace {

TEST(SetupProgram, DialogShowsAsAWindowUnderX) {
  // Without xvfb-run the test is skipped outside CI.
  if (setup_test::Shell("command -v xvfb-run") != 0) TEEL_SKIP_OUTSIDE_CI("xvfb-run is not installed");
  CradledHandheld handheld(false);
  std::string shot = handheld.root() + "/window.png";
  // Types a user name, saves a screenshot at 700 and quits at 900.
  std::string script = "at 300 text lefty\nat 700 shot " + shot + "\nat 900 quit\n";
  SetupRun run = RunSetup(handheld, script, "http://127.0.0.1:9", true);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_NE(run.trace.find("dialog \"TallyoSetup\" shot " + shot), std::string::npos) << run.trace;
  EXPECT_NE(run.trace.find("dialog \"TallyoSetup\" ended 2"), std::string::npos) << run.trace;
  // file_size is called only when the file exists, since it throws otherwise; more than 2000 bytes
  // is taken as a real picture.
  EXPECT_GT(std::filesystem::exists(shot) ? std::filesystem::file_size(shot) : 0u, 2000u);
}

}  // namespace
