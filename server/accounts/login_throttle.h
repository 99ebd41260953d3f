// Slows password guessing down: after a few wrong passwords for one user
// name, or from one client address, further attempts are refused unchecked
// for a wait that doubles with every further failure, up to a cap. The
// right password always works again once the wait is over, and failures
// are forgotten after an hour without one.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  struct Limits {
    uint32_t free_failures;  // failures before the first wait
    std::chrono::seconds first_wait, max_wait, forget_after;
  };
  // Several people may share one address, so it is given more room.
  static constexpr Limits kPerName{5, std::chrono::seconds(1), std::chrono::minutes(15), std::chrono::hours(1)};
  static constexpr Limits kPerAddress{20, std::chrono::seconds(1), std::chrono::minutes(15), std::chrono::hours(1)};

  // Whole seconds left to wait before `name` may be tried from `address`
  // (0: go ahead).
  uint32_t WaitSeconds(const std::string& name, const std::string& address, Clock::time_point now);
  void Failed(const std::string& name, const std::string& address, Clock::time_point now);
  // Forgets the name's failures; the address's stay, so that signing in to
  // an account of one's own does not buy guesses at others.
  void Succeeded(const std::string& name);

 private:
  struct Record {
    uint32_t failures = 0;
    Clock::time_point last_failure, blocked_until;
  };
  using Records = std::unordered_map<std::string, Record>;
  static void Count(Records* records, const std::string& key, const Limits& limits, Clock::time_point now);
  static void Prune(Records* records, Clock::time_point now);

  static constexpr size_t kMaxRecords = 100000;  // per map; past it idle records go
  std::mutex lock_;
  Records names_, addresses_;
};

}  // namespace server
