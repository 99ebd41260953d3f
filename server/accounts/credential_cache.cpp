#include "server/accounts/credential_cache.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include "server/accounts/password_hash.h"
#include "server/protocol/latin1.h"

namespace server {

CredentialCache::CredentialCache() { RAND_bytes(key_.data(), static_cast<int>(key_.size())); }

std::string CredentialCache::DigestOf(const std::string& password, const std::string& hash) const {
  std::string text(key_.begin(), key_.end());
  text += std::to_string(password.size()) + ":" + password + hash;
  unsigned char d[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d);
  return std::string(reinterpret_cast<char*>(d), sizeof d);
}

bool CredentialCache::Check(ScoreStore* store, const std::string& user, const std::string& password, Account* account) {
  Account found;
  if (!store->FindAccount(Latin1ToUtf8(user), &found)) return false;
  std::string digest = DigestOf(password, found.hash);
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (matched_.count(digest)) {
      *account = found;
      return true;
    }
  }
  if (!PasswordMatches(password, found.hash)) return false;
  std::lock_guard<std::mutex> hold(lock_);
  if (matched_.size() >= kMaxEntries) matched_.clear();
  matched_.insert(digest);
  *account = found;
  return true;
}

}  // namespace server
