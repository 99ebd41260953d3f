#include "scorelib/store/tallyo_time.h"

#include <chrono>

namespace tallyo {

namespace {

CivilTime SystemClock() {
  using namespace std::chrono;
  auto now = floor<seconds>(system_clock::now());
  auto days = floor<std::chrono::days>(now);
  year_month_day ymd(days);
  hh_mm_ss<seconds> hms(now - days);
  return CivilTime{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
                   static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(hms.hours().count()),
                   static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count())};
}

ClockRoutine g_clock = SystemClock;

}  // namespace

TallyoTime PackTallyoTime(const CivilTime& t) {
  return (static_cast<uint32_t>(t.year - 1990) & 63) << 26 | (static_cast<uint32_t>(t.month) & 15) << 22 |
         (static_cast<uint32_t>(t.day) & 31) << 17 | (static_cast<uint32_t>(t.hour) & 31) << 12 |
         (static_cast<uint32_t>(t.minute) & 63) << 6 | (static_cast<uint32_t>(t.second) & 63);
}

CivilTime UnpackTallyoTime(TallyoTime p) {
  return CivilTime{static_cast<int>(p >> 26) + 1990, static_cast<int>(p >> 22 & 15),
                   static_cast<int>(p >> 17 & 31),   static_cast<int>(p >> 12 & 31),
                   static_cast<int>(p >> 6 & 63),    static_cast<int>(p & 63)};
}

void SetClockRoutine(ClockRoutine routine) { g_clock = routine ? routine : SystemClock; }

TallyoTime CurrentTallyoTime() { return PackTallyoTime(g_clock()); }

}  // namespace tallyo
