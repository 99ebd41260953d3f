/*
 * Emulates the handheld's clock calls on the host. Each call first loads its replaceable function
 * pointer and uses it when it is set. Otherwise it falls back to the host: a steady clock for
 * ticks, sleep_for for Sleep, and the system clock for dates. The pointers are atomic, so a test
 * can swap a source while other threads are calling in.
 */
#include "platform/ce/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace ce {

namespace {

std::atomic<TickSource> g_tick{nullptr};
std::atomic<Sleeper> g_sleeper{nullptr};
std::atomic<TimeSource> g_time{nullptr};

// Set during static initialisation, so the real tick count measures milliseconds since then.
const auto g_start = std::chrono::steady_clock::now();

void Fill(const std::tm& tm, int ms, SYSTEMTIME* out) {
  // tm counts years from 1900 and months from 0, so tm_mon 0 becomes wMonth 1.
  out->wYear = static_cast<WORD>(tm.tm_year + 1900);
  out->wMonth = static_cast<WORD>(tm.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  out->wDay = static_cast<WORD>(tm.tm_mday);
  out->wHour = static_cast<WORD>(tm.tm_hour);
  out->wMinute = static_cast<WORD>(tm.tm_min);
  out->wSecond = static_cast<WORD>(tm.tm_sec);
  out->wMilliseconds = static_cast<WORD>(ms);
}

int64_t NowSeconds(int* ms) {
  if (TimeSource src = g_time.load()) {
    *ms = 0;
    return src();
  }
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto msTotal = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  *ms = static_cast<int>(msTotal % 1000);
  return msTotal / 1000;
}

}  // namespace

DWORD GetTickCount() {
  if (TickSource src = g_tick.load()) return src();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - g_start);
  return static_cast<DWORD>(ms.count());
}

void Sleep(DWORD milliseconds) {
  if (Sleeper s = g_sleeper.load()) return s(milliseconds);
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void GetSystemTime(SYSTEMTIME* out) {
  int ms = 0;
  std::time_t t = static_cast<std::time_t>(NowSeconds(&ms));
  std::tm tm{};
  // Both date calls share NowSeconds and Fill; they differ only in gmtime_r versus localtime_r.
  gmtime_r(&t, &tm);
  Fill(tm, ms, out);
}

void GetLocalTime(SYSTEMTIME* out) {
  int ms = 0;
  std::time_t t = static_cast<std::time_t>(NowSeconds(&ms));
  std::tm tm{};
  localtime_r(&t, &tm);
  Fill(tm, ms, out);
}

void SetTickSource(TickSource source) { g_tick.store(source); }
void SetSleeper(Sleeper sleeper) { g_sleeper.store(sleeper); }
void SetTimeSource(TimeSource source) { g_time.store(source); }

}  // namespace ce
