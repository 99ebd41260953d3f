// `cedev run`: runs a handheld program on a device, with the platform's
// options passed to it through the environment, and exits with its code.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include "platform/ce/device.h"
#include "tools/cedev/cedev.h"

namespace fs = std::filesystem;

namespace cedev {

namespace {
// Programs of the build, by name, and where the build puts them.
struct Program {
  const char* name;
  const char* paths[3];
};
constexpr Program kPrograms[] = {
    {"teeline2", {"game/teeline2", "game/services/teeline2", "teeline2"}},
};

std::string Locate(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  fs::path build = BuildDir();
  std::error_code ec;
  for (auto& p : kPrograms) {
    if (name != p.name) continue;
    for (const char* rel : p.paths)
      if (rel && fs::is_regular_file(build / rel, ec)) return (build / rel).string();
  }
  return "";
}

std::string Absolute(const std::string& p) {
  std::error_code ec;
  auto a = fs::absolute(p, ec);
  return ec ? p : a.string();
}

pid_t g_child = -1;

// Ctrl-C or a kill of cedev reaches the program, which closes as if its
// window were closed; cedev then still reports its exit code.
void Forward(int sig) {
  if (g_child > 0) kill(g_child, sig);
}

int Usage() {
  std::fprintf(stderr, "cedev: run needs a PROGRAM (see `cedev run --help`)\n");
  return 2;
}
}  // namespace

int CmdRun(Args& args) {
  if (args.rest.empty()) return Usage();
  bool headless = args.headless;
  const std::string &script = args.script, &capture = args.capture, &wav = args.wav, &trace = args.trace,
                    &panel = args.panel, &scale = args.scale;
  size_t i = 0;
  // A script or a capture only makes sense without a window.
  if (!script.empty() || !capture.empty()) headless = true;
  if (!script.empty() && access(script.c_str(), R_OK) != 0) {
    std::fprintf(stderr, "cedev: cannot read the script %s\n", script.c_str());
    return 2;
  }
  std::string program = Locate(args.rest[i]);
  if (program.empty()) {
    std::fprintf(stderr, "cedev: no program %s in the build at %s\n", args.rest[i].c_str(), BuildDir().c_str());
    return 2;
  }
  if (!OpenDevice(args.device)) {
    std::fprintf(stderr, "cedev: cannot use the device %s\n", args.device.c_str());
    return 2;
  }
  setenv("TEEL_DEVICE", ce::DeviceRoot().c_str(), 1);
  auto set = [](const char* name, const std::string& v) {
    if (v.empty())
      unsetenv(name);
    else
      setenv(name, v.c_str(), 1);
  };
  set("TEEL_HEADLESS", headless ? "1" : "");
  set("TEEL_SCRIPT", script.empty() ? "" : Absolute(script));
  set("TEEL_CAPTURE", capture.empty() ? "" : Absolute(capture));
  set("TEEL_WAV", wav.empty() ? "" : Absolute(wav));
  set("TEEL_TRACE", trace.empty() ? "" : Absolute(trace));
  set("TEEL_PANEL", panel);
  set("TEEL_SCALE", scale);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (size_t k = i + 1; k < args.rest.size(); ++k) argv.push_back(const_cast<char*>(args.rest[k].c_str()));
  argv.push_back(nullptr);
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) {
    std::perror("cedev: fork");
    return 1;
  }
  if (pid == 0) {
    execv(program.c_str(), argv.data());
    std::fprintf(stderr, "cedev: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
    _exit(127);
  }
  g_child = pid;
  struct sigaction sa {};
  sa.sa_handler = Forward;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return 1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

}  // namespace cedev
