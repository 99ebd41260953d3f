// Time on the handheld: the millisecond tick count, Sleep, and the date and
// time of day. Each has a replaceable source so that a test or the headless
// backend can run the program on a virtual clock.
#pragma once

#include "platform/ce/types.h"

namespace ce {

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;
  WORD wDayOfWeek;
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

DWORD GetTickCount();
void Sleep(DWORD milliseconds);
// Coordinated universal time, and local time (this computer's zone).
void GetSystemTime(SYSTEMTIME* out);
void GetLocalTime(SYSTEMTIME* out);

using TickSource = DWORD (*)();
using Sleeper = void (*)(DWORD milliseconds);
// Seconds since 1970 (UTC); the local offset is applied by GetLocalTime.
using TimeSource = int64_t (*)();
// Null puts back the real source.
void SetTickSource(TickSource source);
void SetSleeper(Sleeper sleeper);
void SetTimeSource(TimeSource source);

}  // namespace ce
