// The one-line description of a saved game: date, next hole and its par,
// as "Mar14,2002 Hole 5/Par 4".
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/clock.h"
#include "platform/ce/types.h"

void FormatResumeDescription(ce::WCHAR* out, size_t cap, const ce::SYSTEMTIME& date, uint32_t nextHole, uint32_t par);
