// The account text the desktop sends: NUL-terminated UTF-16 "user+password",
// split at the first "+" (a password may hold "+", a user name may not).
#pragma once

#include <cstdint>

#include "scorelib/store/records.h"

namespace tallyo {

// Reads at most `length` bytes of `input`, whether or not a NUL ends them.
AccountRecord SplitAccountInput(const uint8_t* input, uint32_t length);

}  // namespace tallyo
