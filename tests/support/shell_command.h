// Runs a shell command for a test and keeps its exit code and everything it
// printed (standard output and errors together). The one way tests start
// programs; a command killed by a signal gives code -1.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace teel_test {

struct ShellOutput {
  int code = -1;
  std::string out;
};

inline ShellOutput Shell(const std::string& command) {
  ShellOutput r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The exit code alone, the command's own output going where the test's goes
// (a game run's trace is in its files, not in what it prints).
inline int ShellStatus(const std::string& command) {
  const int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace teel_test
