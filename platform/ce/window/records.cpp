// Top-level windows seen across processes: each live top-level window has a
// record file in the device's "windows" folder (class and title), so that a
// second program on the same device finds the first. Records of processes
// that died are removed when found. Bringing a window of another process
// forward leaves a request beside its record, which that process picks up.
#include <signal.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/ce/window/window_internal.h"

namespace fs = std::filesystem;

namespace ce::win {

namespace {
fs::path Folder() { return fs::path(DeviceRoot()) / "windows"; }

// The start time of a process (clock ticks after boot), which tells a live
// process from a later one that got the same id.
std::string StartTime(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return "";
  size_t close = line.rfind(')');
  if (close == std::string::npos) return "";
  std::istringstream rest(line.substr(close + 2));
  std::string field;
  for (int i = 3; i <= 22 && rest >> field; ++i)
    if (i == 22) return field;
  return "";
}

bool Alive(long pid, const std::string& start) {
  if (kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
  return StartTime(pid) == start;
}

fs::path RecordPath(const Window& w) {
  char name[64];
  std::snprintf(name, sizeof name, "%ld-%lx", long(getpid()),
                static_cast<unsigned long>(reinterpret_cast<uintptr_t>(w.handle)));
  return Folder() / name;
}

struct Record {
  long pid = 0;
  std::string cls, title, start;
};

bool ReadRecord(const fs::path& p, Record* r) {
  std::ifstream in(p);
  if (!in) return false;
  r->pid = std::strtol(p.filename().string().c_str(), nullptr, 10);
  return r->pid > 0 && std::getline(in, r->cls) && std::getline(in, r->title) && std::getline(in, r->start);
}

bool IsInternal(const Window& w) { return !w.className.empty() && w.className[0] == u'#'; }

void RemoveOwnRecords() { ForgetAllRecords(); }
}  // namespace

void RecordTopLevel(const Window& w) {
  if (w.parent || IsInternal(w) || w.remote) return;
  static bool hooked = false;
  if (!hooked) {
    hooked = true;
    std::atexit(RemoveOwnRecords);
  }
  std::error_code ec;
  fs::create_directories(Folder(), ec);
  fs::path p = RecordPath(w);
  fs::path tmp = p.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    if (!out) return;
    out << WideToUtf8(w.className) << '\n' << WideToUtf8(w.text) << '\n' << StartTime(getpid()) << '\n';
  }
  fs::rename(tmp, p, ec);
}

void ForgetTopLevel(const Window& w) {
  if (w.parent || w.remote) return;
  std::error_code ec;
  fs::remove(RecordPath(w), ec);
  fs::remove(RecordPath(w).string() + ".front", ec);
}

void ForgetAllRecords() {
  std::error_code ec;
  std::string prefix = std::to_string(getpid()) + "-";
  for (auto& e : fs::directory_iterator(Folder(), ec))
    if (e.path().filename().string().rfind(prefix, 0) == 0) fs::remove(e.path(), ec);
}

HWND FindRemote(const std::u16string& cls, const char16_t* title) {
  std::error_code ec;
  for (auto& e : fs::directory_iterator(Folder(), ec)) {
    std::string name = e.path().filename().string();
    if (name.find('.') != std::string::npos) continue;
    Record r;
    if (!ReadRecord(e.path(), &r) || r.pid == long(getpid())) continue;
    if (!Alive(r.pid, r.start)) {
      fs::remove(e.path(), ec);  // left by a process that died
      fs::remove(e.path().string() + ".front", ec);
      continue;
    }
    if (!EqualNoCase(Utf8ToWide(r.cls), cls)) continue;
    if (title && Utf8ToWide(r.title) != title) continue;
    System& s = Sys();
    for (auto& [h, w] : s.windows)
      if (w->remote && w->remoteRecord == e.path().string()) return w->handle;
    auto w = std::make_unique<Window>();
    w->handle = reinterpret_cast<HWND>(s.nextHandle);
    s.nextHandle += 4;
    w->remote = true;
    w->remoteRecord = e.path().string();
    w->className = Utf8ToWide(r.cls);
    w->text = Utf8ToWide(r.title);
    HWND h = w->handle;
    s.windows[reinterpret_cast<uintptr_t>(h)] = std::move(w);
    return h;
  }
  return nullptr;
}

bool RemoteAlive(const Window& w) {
  Record r;
  return ReadRecord(w.remoteRecord, &r) && Alive(r.pid, r.start);
}

void RequestRemoteForeground(const Window& w) { std::ofstream(w.remoteRecord + ".front") << "front\n"; }

void CheckForegroundRequests() {
  // Looked at a few times a second: the check touches the file system.
  using clock = std::chrono::steady_clock;
  static clock::time_point next;
  auto now = clock::now();
  if (now < next) return;
  next = now + std::chrono::milliseconds(200);
  for (HWND h : std::vector<HWND>(Sys().topLevel)) {
    Window* w = Find(h);
    if (!w || IsInternal(*w)) continue;
    std::error_code ec;
    if (fs::remove(RecordPath(*w).string() + ".front", ec)) {
      Trace("foreground %s", TraceQuote(w->className).c_str());
      SetForegroundWindow(h);
    }
  }
}

}  // namespace ce::win
