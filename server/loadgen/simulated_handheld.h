// A handheld as the load benchmark and the fault tests simulate it: one
// account, the game's section, and a sync as the score library does it
// (GETINFO, SEND of its items, RECEIVE of what the server has newer).
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "server/loadgen/load_connection.h"

namespace server {

struct SyncOutcome {
  int requests = 0;
  bool sent_ok = false;     // the server answered "OK" to SEND
  uint32_t items_sent = 0;  // items in that SEND
  uint32_t items_received = 0;
  bool failed = false;  // an error answer or no answer
};

class SimulatedHandheld {
 public:
  static constexpr uint32_t kItems = 20;  // 7 game results and 13 two-way items a sync

  SimulatedHandheld(std::string user, std::string password, uint32_t seed)
      : user_(std::move(user)), password_(std::move(password)), seed_(seed) {}

  SyncOutcome Sync(LoadConnection* connection, const std::string& path = "/Teeline2.asp");

 private:
  std::string user_, password_;
  uint32_t seed_;
  uint32_t round_ = 0;
  std::map<uint32_t, uint32_t> local_times_;  // received items
};

}  // namespace server
