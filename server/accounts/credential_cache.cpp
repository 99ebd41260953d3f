/*
 * Verifies a login with a throttle in front and two caches behind. Accounts read from the store
 * are kept for kAccountLife. Passwords that already matched a hash are remembered as keyed SHA-256
 * digests, so PasswordMatches is not run again for them. Check asks the throttle first, then runs
 * Verify, then reports the outcome to the throttle. Both caches share one mutex, and each is
 * emptied all at once when it reaches kMaxEntries.
 */
#include "server/accounts/credential_cache.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "server/accounts/password_hash.h"
#include "server/protocol/latin1.h"

namespace server {

CredentialCache::CredentialCache(LoginThrottle::Clock::time_point (*now)()) : now_(now) {
  // The key is drawn once per instance, so stored digests are comparable only within that
  // instance.
  RAND_bytes(key_.data(), static_cast<int>(key_.size()));
}

std::string CredentialCache::DigestOf(const std::string& password, const std::string& hash) const {
  std::string text(key_.begin(), key_.end());
  // The length prefix keeps password and hash apart: the password "ab" with a hash starting "c"
  // gives "2:abc…", while "a" with a hash starting "bc" gives "1:abc…".
  text += std::to_string(password.size()) + ":" + password + hash;
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
  return std::string(reinterpret_cast<char*>(d), sizeof d);
}

bool CredentialCache::FindAccount(ScoreStore* store, const std::string& user, LoginThrottle::Clock::time_point now,
                                  Account* out) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = accounts_.find(user);
    if (it != accounts_.end() && now - it->second.read < kAccountLife) {
      *out = it->second.account;
      return true;
    }
  }
  // The lock is released while the store is read, so two threads may both read the same account,
  // and the later write wins.
  if (!store->FindAccount(Latin1ToUtf8(user), out)) return false;
  std::lock_guard<std::mutex> hold(lock_);
  if (accounts_.size() >= kMaxEntries) accounts_.clear();
  accounts_[user] = KnownAccount{*out, now};
  return true;
}

CredentialCache::Outcome CredentialCache::Check(ScoreStore* store, const std::string& user, const std::string& password,
                                                const std::string& address, Account* account, uint32_t* wait_seconds) {
  auto now = now_();
  if (uint32_t wait = throttle_.Admit(user, address, now)) {
    if (wait_seconds) *wait_seconds = wait;
    return Outcome::kWait;
  }
  Outcome outcome = Verify(store, user, password, now, account);
  // Finish gets a new now_() reading taken after Verify, not the one passed to Admit.
  throttle_.Finish(user, address, outcome == Outcome::kValid ? LoginThrottle::Result::kRight
                                                              : LoginThrottle::Result::kWrong, now_());
  return outcome;
}

CredentialCache::Outcome CredentialCache::Verify(ScoreStore* store, const std::string& user,
                                                 const std::string& password, LoginThrottle::Clock::time_point now,
                                                 Account* account) {
  Account found;
  if (!FindAccount(store, user, now, &found)) return Outcome::kWrong;
  std::string digest = DigestOf(password, found.hash);
  bool known;
  {
    std::lock_guard<std::mutex> hold(lock_);
    known = matched_.count(digest) > 0;
  }
  if (!known && !PasswordMatches(password, found.hash)) return Outcome::kWrong;
  if (!known) {
    std::lock_guard<std::mutex> hold(lock_);
    if (matched_.size() >= kMaxEntries) matched_.clear();
    matched_.insert(digest);
  }
  *account = found;
  return Outcome::kValid;
}

}  // namespace server
