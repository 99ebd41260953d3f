// Runs a shell command for a test and keeps its exit code and everything it
// printed (standard output and errors together).
#pragma once

#include <sys/wait.h>

#include <cstdio>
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

}  // namespace teel_test
