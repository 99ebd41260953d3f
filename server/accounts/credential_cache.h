// Checks a user name and password against the store for every request.
// A strong hash takes milliseconds by design; a handheld sends the same
// pair three times a sync, so pairs that passed are remembered, as a keyed
// digest only, for as long as the account's stored hash is unchanged.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "server/store/score_store.h"

namespace server {

class CredentialCache {
 public:
  CredentialCache();
  // Names and passwords as Latin-1 bytes (what the handheld sends). Fills
  // `account` when the pair is valid.
  bool Check(ScoreStore* store, const std::string& user, const std::string& password, Account* account);

 private:
  using Digest = std::array<uint8_t, 32>;
  struct Entry {
    Account account;
    Digest digest;
  };
  Digest DigestOf(const std::string& user, const std::string& password, const std::string& hash) const;

  static constexpr size_t kMaxEntries = 200000;  // forgotten all at once past this
  std::array<uint8_t, 32> key_;
  std::mutex lock_;
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace server
