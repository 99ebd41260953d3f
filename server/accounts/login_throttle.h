// Slows password guessing down, all in one place. Every check is admitted
// here first and counted as a failure while it runs, so guesses sent at once
// count as they are made, not after their slow hashing (for an address, once
// it has failed: until then its checks are people syncing side by side).
//
// - A name tried from one address: a few failures free, then each further
//   try waits, the wait doubling with every failure up to a cap.
// - One address, whatever names it tries: the same with more room (several
//   people may share an address).
// - One name from everywhere: past a ceiling far above one player's
//   mistakes, only addresses without failures may try it; so guessing from
//   many addresses is held back, and the owner, from an address that has
//   not failed, is never locked out by others' guesses.
// Failures are forgotten after an hour without one.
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
  static constexpr Limits kPerNameAndAddress{5, std::chrono::seconds(1), std::chrono::minutes(15),
                                             std::chrono::hours(1)};
  static constexpr Limits kPerAddress{20, std::chrono::seconds(1), std::chrono::minutes(15), std::chrono::hours(1)};
  static constexpr Limits kPerName{200, std::chrono::seconds(1), std::chrono::minutes(15), std::chrono::hours(1)};

  // 0: the check of `name` from `address` may go ahead and counts as a
  // failure until Finish; else the whole seconds to wait (nothing counted).
  uint32_t Admit(const std::string& name, const std::string& address, Clock::time_point now);
  enum class Result { kRight, kWrong, kUnchecked };
  // Once for every admitted check. A right password forgets the failures of
  // the name from that address; the address's stay, so that signing in to
  // one's own account buys no guesses at others. kUnchecked (the database
  // could not be asked) counts nothing.
  void Finish(const std::string& name, const std::string& address, Result result, Clock::time_point now);

 private:
  struct Record {
    uint32_t failures = 0;
    uint32_t in_flight = 0;  // admitted checks not finished yet
    Clock::time_point last_failure, blocked_until;
  };
  using Records = std::unordered_map<std::string, Record>;
  static Record& Find(Records* records, const std::string& key, const Limits& limits, Clock::time_point now);
  enum class InFlight { kAlways, kOnceFailed };  // when checks in flight count against the free failures
  static Clock::duration Wait(const Record& r, const Limits& limits, Clock::time_point now, InFlight in_flight);
  static void Fail(Record* r, const Limits& limits, Clock::time_point now);
  static void Prune(Records* records, Clock::time_point now);

  static constexpr size_t kMaxRecords = 100000;  // per map; past it idle records go
  std::mutex lock_;
  Records pairs_, addresses_, names_;
};

}  // namespace server
