// `cedev cradle` and `cedev uncradle`: the handheld goes into its cradle
// (the device agent starts in the background, the desktop learns which
// handheld is cradled) and, as the desktop's synchronisation manager does,
// every program registered under AutoStartOnConnect in the desktop registry
// runs; `uncradle` stops the agent and tells the desktop the handheld left.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/ce/device.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/protocol.h"
#include "tools/cedev/cedev.h"

namespace fs = std::filesystem;

namespace cedev {

namespace {

constexpr const char16_t* kAutoStartKey = u"SOFTWARE\\Microsoft\\Windows CE Services\\AutoStartOnConnect";

std::string PidFile() { return ce::DeviceRoot() + "/agent.pid"; }

pid_t RunningAgent() {
  std::ifstream in(PidFile());
  long pid = 0;
  if (!(in >> pid) || pid <= 0) return 0;
  // A process that ended but was not reaped yet is no agent.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("State:", 0) == 0) return line.find('Z') == std::string::npos ? pid_t(pid) : 0;
  return 0;
}

// The agent's own process: serves until SIGTERM, with its output in the
// device's agent.log so nothing holds the caller's terminal or pipes.
[[noreturn]] void AgentProcess(const std::string& root) {
  ::setsid();
  int log = ::open((root + "/agent.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  int null = ::open("/dev/null", O_RDONLY);
  if (null >= 0) ::dup2(null, 0);
  if (log >= 0) {
    ::dup2(log, 1);
    ::dup2(log, 2);
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts
  std::string error;
  rapi::Agent* agent = rapi::StartAgent(root, &error);
  if (!agent) {
    std::fprintf(stderr, "agent: %s\n", error.c_str());
    _exit(1);
  }
  std::ofstream(PidFile() + ".new") << ::getpid() << "\n";
  fs::rename(PidFile() + ".new", PidFile());
  std::fprintf(stderr, "agent: serving %s\n", root.c_str());
  std::fflush(stderr);
  // Serves until told to stop, or until its device folder or socket is gone
  // (a test that removed its device must not leave an agent behind).
  timespec second{1, 0};
  for (;;) {
    if (sigtimedwait(&set, nullptr, &second) > 0) break;
    std::error_code ec;
    if (!fs::exists(rapi::AgentSocketPath(root), ec)) break;
  }
  rapi::StopAgent(agent);
  std::error_code ec;
  fs::remove(PidFile(), ec);
  std::fprintf(stderr, "agent: stopped\n");
  _exit(0);
}

bool StartAgentProcess(const std::string& root) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid < 0) return false;
  if (pid == 0) AgentProcess(root);
  // The socket appears within moments; the agent reports why it did not.
  for (int i = 0; i < 100; ++i) {
    std::error_code ec;
    if (fs::exists(rapi::AgentSocketPath(root), ec) && RunningAgent()) return true;
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

struct AutoStart {
  std::string name;
  std::string path;  // desktop path
};

std::vector<AutoStart> AutoStartPrograms() {
  std::vector<AutoStart> list;
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, kAutoStartKey, 0, ce::KEY_READ, &key) != ce::ERROR_SUCCESS) return list;
  // A registry key holds few values; 256 bounds a damaged one.
  for (ce::DWORD i = 0; i < 256; ++i) {
    char16_t name[256];
    char16_t data[1024] = {};
    ce::DWORD chars = 256, type = 0, size = sizeof data - 2;
    if (ce::RegEnumValueW(key, i, name, &chars, nullptr, &type, reinterpret_cast<ce::BYTE*>(data), &size) !=
        ce::ERROR_SUCCESS)
      break;
    if (type == ce::REG_SZ || type == ce::REG_EXPAND_SZ)
      list.push_back({ce::WideToUtf8(std::u16string(name, chars)), ce::WideToUtf8(data)});
  }
  ce::RegCloseKey(key);
  return list;
}

// Runs one auto-start program and waits for it at most `seconds`.
void RunProgram(const AutoStart& program, int seconds) {
  std::string host;
  std::u16string wide = ce::Utf8ToWide(program.path);
  if (!desk::DesktopHostPath(wide.c_str(), &host) || ::access(host.c_str(), X_OK) != 0) {
    std::printf("cedev: auto-start %s: %s is not a program on the desktop\n", program.name.c_str(),
                program.path.c_str());
    return;
  }
  std::printf("cedev: auto-start %s: %s\n", program.name.c_str(), program.path.c_str());
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(host.c_str(), host.c_str(), static_cast<char*>(nullptr));
    std::fprintf(stderr, "cedev: cannot start %s: %s\n", host.c_str(), std::strerror(errno));
    _exit(127);
  }
  if (pid < 0) return;
  int status = 0;
  // Polls every 50 ms until the program ends or its time is up.
  for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; waited += 50) {
    if (waited >= seconds * 1000) {
      std::printf("cedev: auto-start %s still runs after %d s: stopped\n", program.name.c_str(), seconds);
      ::kill(pid, SIGTERM);
      ::waitpid(pid, &status, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (WIFEXITED(status))
    std::printf("cedev: auto-start %s ended (exit %d)\n", program.name.c_str(), WEXITSTATUS(status));
  else
    std::printf("cedev: auto-start %s ended by signal %d\n", program.name.c_str(), WTERMSIG(status));
}

std::string DesktopDir(const Args& args) { return args.desktop.empty() ? desk::DefaultDesktopRoot() : args.desktop; }

}  // namespace

int CmdCradle(Args& args) {
  if (!OpenDevice(args.device)) {
    std::fprintf(stderr, "cedev: cannot use the device %s\n", args.device.c_str());
    return 2;
  }
  std::string root = ce::DeviceRoot();
  if (RunningAgent()) {
    std::printf("cedev: the device %s is already in its cradle\n", root.c_str());
  } else if (!StartAgentProcess(root)) {
    std::fprintf(stderr, "cedev: the device agent did not start (see %s/agent.log)\n", root.c_str());
    return 1;
  } else {
    std::printf("cedev: device %s is in its cradle (agent.sock)\n", root.c_str());
  }
  // From here on this process is the desktop.
  if (!desk::OpenDesktop(DesktopDir(args)) || !desk::SetCradledDevice(root)) {
    std::fprintf(stderr, "cedev: cannot use the desktop %s\n", DesktopDir(args).c_str());
    return 1;
  }
  if (args.noSync) return 0;
  auto programs = AutoStartPrograms();
  if (programs.empty()) std::printf("cedev: no auto-start programs on the desktop %s\n", desk::DesktopRoot().c_str());
  for (auto& p : programs) RunProgram(p, args.wait);
  return 0;
}

int CmdUncradle(Args& args) {
  if (!OpenDevice(args.device)) return 2;
  std::string root = ce::DeviceRoot();
  pid_t pid = RunningAgent();
  if (pid) {
    ::kill(pid, SIGTERM);
    // The agent ends its connections and removes its socket within moments.
    for (int i = 0; i < 100 && RunningAgent(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  std::error_code ec;
  fs::remove(rapi::AgentSocketPath(root), ec);
  if (desk::OpenDesktop(DesktopDir(args)) && desk::CradledDevice() == root) desk::SetCradledDevice("");
  std::printf("cedev: device %s is out of its cradle\n", root.c_str());
  return 0;
}

}  // namespace cedev
