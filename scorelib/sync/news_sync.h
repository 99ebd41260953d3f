// Keeping the news folder ("News\" in the install folder) equal to the news
// list of the score service.
#pragma once

#include "scorelib/sync/transport.h"

namespace tallyo {

enum NewsResult : int {
  kNewsOk = 0,
  kNewsNoAnswer = -1,     // no answer (or a relay failure)
  kNewsRefused = -2,      // the server answered "ER"
  kNewsUnusable = -3,     // the list cannot be read
  kNewsWriteFailed = -5,  // a news file cannot be written
};

int SyncNews(const Transport& transport);

}  // namespace tallyo
