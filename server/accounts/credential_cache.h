// Checks a user name and password against the store for every request.
// A strong hash takes tens of milliseconds by design, and a handheld sends
// the same pair three times a sync; so a password that matched a stored
// hash is remembered, as a keyed digest of the two only, and the next check
// of the same password against the same hash needs no hashing. An
// account's row (id, name, hash) is kept for half a minute, so a sync's
// requests read it once; a new hash (a new password) is never matched by the
// old one's memory, and reaches every server within that half minute. Every
// check passes the LoginThrottle first.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "server/accounts/login_throttle.h"
#include "server/store/score_store.h"

namespace server {

class CredentialCache {
 public:
  // `now`: the clock of the throttle (a test's own).
  explicit CredentialCache(LoginThrottle::Clock::time_point (*now)() = &LoginThrottle::Clock::now);
  enum class Outcome { kValid, kWrong, kWait };
  // Names and passwords as Latin-1 bytes (what the handheld sends);
  // `address` the client's. Fills `account` when the pair is valid; on
  // kWait, `wait_seconds` says how long the name or address must wait.
  Outcome Check(ScoreStore* store, const std::string& user, const std::string& password, const std::string& address,
                Account* account, uint32_t* wait_seconds = nullptr);

 private:
  Outcome Verify(ScoreStore* store, const std::string& user, const std::string& password,
                 LoginThrottle::Clock::time_point now, Account* account);
  std::string DigestOf(const std::string& password, const std::string& hash) const;
  bool FindAccount(ScoreStore* store, const std::string& user, LoginThrottle::Clock::time_point now, Account* out);

  static constexpr size_t kMaxEntries = 200000;  // forgotten all at once past this
  std::array<uint8_t, 32> key_;
  std::mutex lock_;
  std::unordered_set<std::string> matched_;
  static constexpr std::chrono::seconds kAccountLife{30};
  struct KnownAccount {
    Account account;
    LoginThrottle::Clock::time_point read;
  };
  std::unordered_map<std::string, KnownAccount> accounts_;  // by Latin-1 name; cleared past kMaxEntries
  LoginThrottle::Clock::time_point (*now_)();
  LoginThrottle throttle_;
};

}  // namespace server
