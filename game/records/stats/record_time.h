// The two time stamps of the records, from the handheld's system time (UTC).
#pragma once

#include <cstdint>

#include "platform/ce/clock.h"

// (((Y*365 + M*31 + D)*24 + h)*60 + min + 27797824)*60, modulo 2^32.
uint32_t MinuteStamp(const ce::SYSTEMTIME& t);
uint32_t CurrentMinuteStamp();
// Minute in bits 0-5, hour 6-10, day 11-15, month 16-19, year 20-31.
uint32_t PackDate(const ce::SYSTEMTIME& t);
uint32_t CurrentPackedDate();
ce::SYSTEMTIME UnpackDate(uint32_t packed);
