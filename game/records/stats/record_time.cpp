/*
 * Turns the handheld's system time into the records' two stamps: a minute-based count scaled by 60
 * for score-history entries, and a bit-packed date for registry records, which UnpackDate takes
 * apart again.
 */
#include "game/records/stats/record_time.h"

uint32_t MinuteStamp(const ce::SYSTEMTIME& t) {
  // Unsigned arithmetic: the stamp wraps modulo 2^32 by design.
  uint32_t days = uint32_t(t.wYear) * 365u + uint32_t(t.wMonth) * 31u + t.wDay;
  uint32_t minutes = (days * 24u + t.wHour) * 60u + t.wMinute + 27797824u;
  // Every stamp is a multiple of 60.
  return minutes * 60u;
}

uint32_t CurrentMinuteStamp() {
  ce::SYSTEMTIME now = {};
  ce::GetSystemTime(&now);
  return MinuteStamp(now);
}

uint32_t PackDate(const ce::SYSTEMTIME& t) {
  // Each field is masked to its width, and the year fills the top 12 bits: 14:05 gives 5 | 14 << 6
  // = 901 in the low bits.
  return (t.wMinute & 0x3Fu) | (t.wHour & 0x1Fu) << 6 | (t.wDay & 0x1Fu) << 11 | (t.wMonth & 0xFu) << 16 |
         uint32_t(t.wYear) << 20;
}

uint32_t CurrentPackedDate() {
  ce::SYSTEMTIME now = {};
  ce::GetSystemTime(&now);
  return PackDate(now);
}

ce::SYSTEMTIME UnpackDate(uint32_t packed) {
  ce::SYSTEMTIME t = {};
  t.wMinute = packed & 0x3F;
  t.wHour = (packed >> 6) & 0x1F;
  t.wDay = (packed >> 11) & 0x1F;
  t.wMonth = (packed >> 16) & 0xF;
  // Seconds, milliseconds and weekday stay zero.
  t.wYear = static_cast<ce::WORD>(packed >> 20);
  return t;
}
