// Many simulated handhelds syncing at once against one or more score server
// processes, bounded in count and time; what each handheld got "OK" for is
// recorded so that nothing acknowledged can go missing unseen.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "server/store/score_store.h"

namespace server {

struct LoadOptions {
  std::string host = "127.0.0.1";
  std::vector<int> ports;  // handheld i talks to ports[i % size]
  uint32_t handhelds = 100;
  uint32_t syncs_each = 1;
  int threads = 8;            // connections at once
  double max_seconds = 120;   // the run stops here whatever is left
  std::string prefix = "hh";  // account names: prefix + number
  std::string password = "pw&+= x";
  std::atomic<bool>* stop = nullptr;  // set by a test to end the run early
};

struct LoadResult {
  uint64_t requests = 0;
  uint64_t failed_syncs = 0;
  double seconds = 0;
  std::vector<uint32_t> acked_sends;  // per handheld: SENDs answered "OK"
};

std::string HandheldName(const LoadOptions& options, uint32_t i);

// Makes the accounts straight in the store, all with one hash of the
// password, so that setting up 10,000 handhelds takes no 10,000 hashings.
bool CreateHandheldAccounts(ScoreStore* store, const LoadOptions& options, std::string* error);

LoadResult RunLoad(const LoadOptions& options);

// Handhelds whose acknowledged results are not all in the store.
uint32_t CountLostHandhelds(ScoreStore* store, const LoadOptions& options, const LoadResult& result);

}  // namespace server
