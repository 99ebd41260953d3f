// The cradle synchronisation, desktop side: starts the handheld library's
// SyncWithCradle in stream mode and performs each HTTP request it sends,
// writing the answer back, until its closing message.
#pragma once

#include <cstdint>

#include "desktop/companion/companion_config.h"

namespace tallyo_pc {

struct CradleResult {
  int code = 0;        // invocation failures: 0, 1, 2 or the error
  bool ended = false;  // the closing message arrived
  int32_t status = 0;  // its status (-1, -2, -3)
  int requests = 0;    // requests performed
  int refused = 0;     // requests for another host, not performed
};

CradleResult CradleSync(const CompanionConfig& config);

}  // namespace tallyo_pc
