// The headless backend's clock, script playback and picture capture.
#include "platform/headless/headless.h"
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include <sys/syscall.h>
#include <unistd.h>

#include "platform/ce/clock.h"
#include "platform/headless/png_file.h"
#include "platform/headless/script.h"

namespace ce::headless {

namespace {
constexpr int kW = 240, kH = 320;

struct State {
  bool scripted = false;
  std::vector<ScriptEvent> events;
  size_t next = 0;
  std::string captureDir;
  int frames = 0;
  std::vector<uint16_t> lastPicture = std::vector<uint16_t>(kW * kH, 0);
};

// The virtual clock; atomic, as the sound worker reads it too. Constant-
// initialised, so that it is ready during static initialisation.
std::atomic<DWORD> g_now{0};
std::atomic<bool> g_tickRead{false};

// Only the program's main thread moves the clock. Other threads, such as the
// sound mixer's worker, read it and wait for it: were they to move it, game
// time would race ahead of the script. (The backend may be started lazily
// from whichever thread first needs it, so the starter is not the measure.)
bool OnClockThread() { return ::syscall(SYS_gettid) == ::getpid(); }

// Function-local, so that it exists when the window layer starts this
// backend during static initialisation.
State& S() {
  static State s;
  return s;
}

// The program reading the clock twice with nothing else in between is
// spinning on it: each further reading moves the clock on by 1 ms.
DWORD Tick() {
  if (!OnClockThread()) return g_now;
  if (g_tickRead.exchange(true)) return ++g_now;
  return g_now;
}

// Things the program does besides reading the clock (presenting, waiting,
// polling for messages) end a spin.
void Activity() { g_tickRead = false; }

bool ScriptOver() {
  if (!S().scripted || S().next < S().events.size()) return false;
  DWORD last = S().events.empty() ? 0 : S().events.back().at;
  return g_now >= last + kEndGrace;
}

void Shot(const std::string& file) {
  if (!WritePng(file, S().lastPicture.data(), kW, kH))
    std::fprintf(stderr, "teeline platform: cannot write %s\n", file.c_str());
}

void Present(const uint16_t* picture) {
  Activity();
  // A still screen may present the same picture on every pass of its loop;
  // a picture equal to the last one is not written again.
  bool same = S().frames > 0 && std::equal(picture, picture + kW * kH, S().lastPicture.begin());
  if (!same) std::memcpy(S().lastPicture.data(), picture, kW * kH * sizeof(uint16_t));
  if (S().captureDir.empty() || same) return;
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", S().frames++);
  Shot((std::filesystem::path(S().captureDir) / name).string());
}

bool NextEvent(host::Event* out) {
  while (S().next < S().events.size() && S().events[S().next].at <= g_now) {
    const ScriptEvent& e = S().events[S().next++];
    if (ToHostEvent(e, out)) return true;
    if (e.action == Action::Shot) Shot(e.text);
    // An answer is read by the next message box.
  }
  return false;
}

bool Wait(DWORD ms) {
  Activity();
  if (S().next < S().events.size()) {
    DWORD due = S().events[S().next].at;
    DWORD until = ms == host::kWaitForever ? due : std::min<DWORD>(due, g_now + ms);
    if (until > g_now) g_now = until;
    return true;
  }
  if (ms == host::kWaitForever) return false;  // nothing can ever come
  g_now += ms;
  return !ScriptOver();
}

bool Idle() {
  Activity();
  ++g_now;
  return !ScriptOver();
}

int MessageBoxAnswer(LPCWSTR, LPCWSTR, UINT) {
  // The latest answer the script gave up to now that no box has used yet.
  int answer = -1;
  for (auto& e : S().events)
    if (e.action == Action::Answer && e.at <= g_now && e.answer) {
      answer = e.answer;
      e.answer = 0;  // used
      break;
    }
  return answer;
}

// Sleeping moves the virtual clock on instead. Another thread waits until
// the program's thread has moved the clock that far, or as long in real
// time, whichever comes first.
void VirtualSleep(DWORD ms) {
  if (!OnClockThread()) {
    DWORD until = g_now + ms;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (static_cast<int32_t>(g_now - until) < 0 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    return;
  }
  Activity();
  g_now += ms;
}

// A program with nothing to do polls again at once: idle() has already moved
// the clock one step, as it did for every pass of a polling loop, so a
// scripted run replays the same whether the program polls or waits.
void IdleWait(DWORD) {}

DWORD Now() { return g_now; }
void SetTitle(const std::string&) {}
void Raise() {}
void Shutdown() {
  SetTickSource(nullptr);
  SetSleeper(nullptr);
  S() = State{};
  g_now = 0;
  Activity();
}

const host::Backend kBackend = {
    "headless", Present, NextEvent, Wait, Idle, MessageBoxAnswer, Now, SetTitle, Raise, Shutdown, IdleWait,
};
}  // namespace

const host::Backend* Create(const host::HeadlessOptions& options, std::string* error) {
  State s;
  if (!options.script.empty()) {
    if (!ParseScript(options.script, &s.events, error)) return nullptr;
    s.scripted = true;
  }
  s.captureDir = options.captureDir;
  if (!s.captureDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(s.captureDir, ec);
  }
  S() = std::move(s);
  g_now = 0;
  Activity();
  SetTickSource(Tick);
  SetSleeper(VirtualSleep);
  return &kBackend;
}

void AdvanceClock(DWORD ms) {
  Activity();
  g_now += ms;
}
DWORD VirtualNow() { return g_now; }

}  // namespace ce::headless
