// Checks a user name and password against the store for every request.
// A strong hash takes tens of milliseconds by design, and a handheld sends
// the same pair three times a sync; so a password that matched a stored
// hash is remembered, as a keyed digest of the two only, and the next check
// of the same password against the same hash needs no hashing.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_set>

#include "server/store/score_store.h"

namespace server {

class CredentialCache {
 public:
  CredentialCache();
  // Names and passwords as Latin-1 bytes (what the handheld sends). Fills
  // `account` when the pair is valid.
  bool Check(ScoreStore* store, const std::string& user, const std::string& password, Account* account);

 private:
  std::string DigestOf(const std::string& password, const std::string& hash) const;

  static constexpr size_t kMaxEntries = 200000;  // forgotten all at once past this
  std::array<uint8_t, 32> key_;
  std::mutex lock_;
  std::unordered_set<std::string> matched_;
};

}  // namespace server
