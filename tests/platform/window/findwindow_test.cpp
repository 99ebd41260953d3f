// Finding a window of another process on the same device, bringing it
// forward, and forgetting it when that process ends or dies.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <thread>
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

// Handed to posix_spawn, so the helper inherits this process's environment, with the TEEL_
// variables Spawn sets just before.
extern char** environ;
using namespace ce;

namespace {
// A spawned helper: its pid, for waiting, and the write end of its standard input, whose closing
// lets it end.
struct Child {
  pid_t pid = -1;
  int in = -1;  // its standard input
};

// Starts the helper with the class as its argument and returns only once it has written ready.
Child Spawn(const std::string& root, const char* cls) {
  int toChild[2], fromChild[2];
  EXPECT_EQ(pipe(toChild), 0);
  EXPECT_EQ(pipe(fromChild), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&fa, fromChild[1], 1);
  posix_spawn_file_actions_addclose(&fa, toChild[1]);
  posix_spawn_file_actions_addclose(&fa, fromChild[0]);
  // Set here before spawning so the child inherits them; TEEL_HEADLESS and TEEL_TRACE are taken
  // away afterwards, TEEL_DEVICE stays.
  setenv("TEEL_DEVICE", root.c_str(), 1);
  setenv("TEEL_HEADLESS", "1", 1);
  setenv("TEEL_TRACE", (root + "/child-trace.txt").c_str(), 1);
  const char* argv[] = {WINDOW_HELPER, cls, nullptr};
  Child c;
  EXPECT_EQ(posix_spawn(&c.pid, WINDOW_HELPER, &fa, nullptr, const_cast<char**>(argv), environ), 0);
  unsetenv("TEEL_HEADLESS");
  unsetenv("TEEL_TRACE");
  posix_spawn_file_actions_destroy(&fa);
  close(toChild[0]);
  close(fromChild[1]);
  c.in = toChild[1];
  char buf[16] = {};
  // Blocks until the helper writes; reading one byte less than the buffer keeps it terminated for
  // the string check.
  EXPECT_GT(read(fromChild[0], buf, sizeof buf - 1), 0);
  EXPECT_STREQ(buf, "ready\n");
  close(fromChild[0]);
  return c;
}

int Reap(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

bool Contains(const std::string& file, const std::string& what) {
  std::ifstream in(file);
  std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return s.find(what) != std::string::npos;
}
}  // namespace

using CrossProcess = HeadlessTest;

TEST_F(CrossProcess, FindsBringsForwardAndForgetsAnotherProgramsWindow) {
  Start();
  EXPECT_EQ(FindWindowW(u"Teeline2", nullptr), nullptr);
  Child c = Spawn(root_, "Teeline2");
  // Asked for in lower case, yet found.
  HWND h = FindWindowW(u"teeline2", nullptr);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(FindWindowW(u"Teeline2", u"Helper"), h);
  EXPECT_EQ(FindWindowW(u"Other", nullptr), nullptr);
  EXPECT_TRUE(IsWindow(h));
  EXPECT_TRUE(SetForegroundWindow(h));
  bool forward = false;
  // The helper traces the foreground change on its own; polled up to 500 times, 10 ms apart.
  for (int i = 0; i < 500 && !forward; ++i) {
    forward = Contains(root_ + "/child-trace.txt", "foreground \"Teeline2\"");
    if (!forward) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(forward);
  close(c.in);
  int status = Reap(c.pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(FindWindowW(u"Teeline2", nullptr), nullptr);
}

TEST_F(CrossProcess, AWindowOfAKilledProgramIsNotFound) {
  Start();
  Child c = Spawn(root_, "Teeline2");
  ASSERT_NE(FindWindowW(u"Teeline2", nullptr), nullptr);
  // SIGKILL gives the helper no chance to remove its record, yet the window is not found and the
  // windows folder ends up empty.
  kill(c.pid, SIGKILL);
  Reap(c.pid);
  close(c.in);
  EXPECT_EQ(FindWindowW(u"Teeline2", nullptr), nullptr);
  // Its record was cleaned away.
  EXPECT_TRUE(std::filesystem::is_empty(root_ + "/windows"));
}
