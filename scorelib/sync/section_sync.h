// Bringing one section of the score database into agreement with its
// server script: GETINFO, SEND, RECEIVE.
#pragma once

#include <cstdint>

#include "scorelib/sync/transport.h"

namespace tallyo {

enum SyncResult : int {
  kSyncOk = 0,
  kSyncNoAnswer = -1,   // no answer, or an unexpected answer to SEND
  kSyncRefused = -3,    // "ER", an unusable answer, or a failed relay
  kSyncNotUsable = -4,  // database, account or section not usable
};

int SyncSection(uint16_t section_id, const Transport& transport);

}  // namespace tallyo
