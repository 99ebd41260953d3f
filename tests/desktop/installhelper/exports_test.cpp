// The library's exports as the installation program calls them: through
// lodestep-run, headless under a script, against a real handheld agent.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "tests/support/shell_command.h"
#include "tests/desktop/installhelper/previous_version_fixture.h"

namespace {

using namespace setup_test;

// One lodestep-run invocation's outcome: the result lines it printed, the trace it wrote, and the
// wall time around the shell call, which includes process start-up as well as any time the
// scripted dialogs spend.
struct InstallRun {
  std::string output;  // lodestep-run's result lines
  // Whatever the run wrote to trace.txt; RunInstaller deletes the old file first, so this is empty
  // if the run traced nothing.
  std::string trace;
  long milliseconds;
};

// Writes the script, clears the old trace, then runs lodestep-run against the handheld's desktop
// folder with the headless, attempts, script and trace settings in its environment; `timeout 60`
// ends a dialog that never closes, and stderr is dropped so only result lines reach `output`.
InstallRun RunInstaller(const CradledHandheld& h, const std::string& options, const std::string& script,
                        int attempts = 30) {
  std::ofstream(h.root() + "/script.txt") << script;
  // Without this, a trace left by an earlier run in the same root could satisfy the Has checks.
  std::remove((h.root() + "/trace.txt").c_str());
  std::string command = "TEEL_HEADLESS=1 TEEL_CONNECT_ATTEMPTS=" + std::to_string(attempts) +
                        " TEEL_SCRIPT=" + h.root() + "/script.txt TEEL_TRACE=" + h.root() + "/trace.txt timeout 60 " +
                        BuildPath("tools/lodestep-run/lodestep-run") + " --desktop " + h.desktop() + " " + options +
                        " 2>/dev/null";
  auto start = std::chrono::steady_clock::now();
  InstallRun run;
  // The parentheses make the whole line one group, so the environment prefix, the timeout and the
  // redirection all apply to this one command; the timer brackets only this call.
  run.output = teel_test::Shell("(" + command + ")").out;
  run.milliseconds = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
  run.trace = ReadFile(h.root() + "/trace.txt");
  return run;
}

// Plain substring test; an empty `part` always matches.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(LodestepExports, ConnectedHandheldAnswersTwoAfterTheAnimationAndCurrentVersionKeepsItsFiles) {
  CradledHandheld handheld;
  InstallPreviousVersion(handheld, OldValues{u"\\Old Teeline", u"", u"", u"", 101});
  InstallRun run = RunInstaller(handheld, "--no-exec", "");
  // Checks all three answers as one block, so they must come consecutively and in this order.
  EXPECT_TRUE(Has(run.output, "WaitForConnectDevice -> 2\nPrepareDevice -> 1\nShowLink -> 0\n")) << run.output;
  EXPECT_GE(run.milliseconds, 1000);  // twenty ticks of the success picture
  EXPECT_TRUE(Has(run.trace, "dialog \"connected\" shown 350x350")) << run.trace;
  EXPECT_TRUE(Has(run.trace, "lodestep sound 110")) << run.trace;
  EXPECT_TRUE(Has(run.trace, "dialog \"prepare device\" ended 1")) << run.trace;
  EXPECT_TRUE(Has(run.trace, "shell-open http://127.0.0.1:8080/teelineinstall/step1.html")) << run.trace;
  // The old version is 101 and its three game files must all still exist after the run.
  EXPECT_EQ(PresentFiles(handheld, OldGameFiles()), static_cast<int>(OldGameFiles().size()));
}

TEST(LodestepExports, CancelInTheWaitingDialogAnswersZero) {
  // With false, the agent is never started, so the waiting dialog never sees a handheld.
  CradledHandheld handheld(false);
  // The script quits at 400, while the dialog is still waiting; it must answer 0, and
  // PrepareDevice must never be called.
  InstallRun run = RunInstaller(handheld, "--no-exec", "at 400 quit\n");
  EXPECT_TRUE(Has(run.output, "WaitForConnectDevice -> 0\n")) << run.output;
  EXPECT_TRUE(Has(run.trace, "dialog \"Trying To Connect Mobile Device...\" command 2")) << run.trace;
  EXPECT_FALSE(Has(run.output, "PrepareDevice"));
}

TEST(LodestepExports, NoHandheldWithinTheAttemptsAnswersOne) {
  CradledHandheld handheld(false);
  // Two connect attempts instead of 30; the trace must name attempt 2 as the last try before the
  // answer 1.
  InstallRun run = RunInstaller(handheld, "--no-exec", "", 2);
  EXPECT_TRUE(Has(run.output, "WaitForConnectDevice -> 1\n")) << run.output;
  EXPECT_TRUE(Has(run.trace, "lodestep wait: attempt 2 without a handheld")) << run.trace;
}

TEST(LodestepExports, MissingInstallerProgramShowsItsMessage) {
  CradledHandheld handheld(false);
  // One attempt and an installer command naming a program that does not exist; the export answers
  // 0 after the error box, which the headless run answers with ok.
  InstallRun run = RunInstaller(handheld, "--exec \"no-such-installer.exe teeline.ini\"", "", 1);
  EXPECT_TRUE(Has(run.output, "ExecExternal -> 0\n")) << run.output;
  EXPECT_TRUE(Has(run.trace, "msgbox \"Error\" \"Windows CE Services not found\" -> ok")) << run.trace;
}

}  // namespace
