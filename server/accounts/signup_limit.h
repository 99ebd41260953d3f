// How many accounts one address may make: a few an hour, so that nobody
// fills the rankings with names (or the server's cores with hashing).
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class SignUpLimit {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr uint32_t kPerAddress = 5;
  static constexpr std::chrono::hours kWindow{1};

  // True (and counted) when `address` may make one more account now.
  bool Allow(const std::string& address, Clock::time_point now);

 private:
  struct Window {
    Clock::time_point start;
    uint32_t count = 0;
  };
  static constexpr size_t kMaxAddresses = 100000;  // past it the finished windows go
  std::mutex lock_;
  std::unordered_map<std::string, Window> windows_;
};

}  // namespace server
