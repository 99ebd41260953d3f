/*
 * Packs calendar times into 32-bit stamps and back, and stamps the current system time in UTC.
 */
#include "scorelib/store/tallyo_time.h"

#include "platform/ce/clock.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

TallyoTime PackTallyoTime(const CivilTime& t) {
  // Each field is masked to its width, so out-of-range values wrap: year 2054 gives field 0, the
  // same as 1990.
  return (static_cast<uint32_t>(t.year - 1990) & 63) << 26 | (static_cast<uint32_t>(t.month) & 15) << 22 |
         (static_cast<uint32_t>(t.day) & 31) << 17 | (static_cast<uint32_t>(t.hour) & 31) << 12 |
         (static_cast<uint32_t>(t.minute) & 63) << 6 | (static_cast<uint32_t>(t.second) & 63);
}

CivilTime UnpackTallyoTime(TallyoTime p) {
  // The year needs no mask, because a shift by 26 leaves only six bits.
  return CivilTime{static_cast<int>(p >> 26) + 1990, static_cast<int>(p >> 22 & 15), static_cast<int>(p >> 17 & 31),
                   static_cast<int>(p >> 12 & 31),   static_cast<int>(p >> 6 & 63),  static_cast<int>(p & 63)};
}

TallyoTime CurrentTallyoTime() {
  ce::SYSTEMTIME now{};
  ce::GetSystemTime(&now);
  return PackTallyoTime({now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond});
}

}  // namespace tallyo

extern "C" int TallyoTimeToSystemTime(uint32_t time, ce::SYSTEMTIME* out) {
  if (!out) return 0;
  // Day of week and milliseconds are set to 0, since the packed stamp holds neither.
  tallyo::CivilTime t = tallyo::UnpackTallyoTime(time);
  *out = ce::SYSTEMTIME{static_cast<ce::WORD>(t.year),
                        static_cast<ce::WORD>(t.month),
                        0,
                        static_cast<ce::WORD>(t.day),
                        static_cast<ce::WORD>(t.hour),
                        static_cast<ce::WORD>(t.minute),
                        static_cast<ce::WORD>(t.second),
                        0};
  return 0;
}
