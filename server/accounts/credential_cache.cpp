#include "server/accounts/credential_cache.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "server/protocol/latin1.h"
#include "server/accounts/password_hash.h"

namespace server {

CredentialCache::CredentialCache() { RAND_bytes(key_.data(), static_cast<int>(key_.size())); }

CredentialCache::Digest CredentialCache::DigestOf(const std::string& user, const std::string& password,
                                                  const std::string& hash) const {
  std::string text(key_.begin(), key_.end());
  for (const std::string* part : {&user, &password, &hash}) {
    text += std::to_string(part->size()) + ":";
    text += *part;
  }
  Digest d;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), d.data());
  return d;
}

bool CredentialCache::Check(ScoreStore* store, const std::string& user, const std::string& password,
                            Account* account) {
  Account found;
  if (!store->FindAccount(Latin1ToUtf8(user), &found))
    return false;
  Digest digest = DigestOf(user, password, found.hash);
  {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = entries_.find(user);
    if (it != entries_.end() && it->second.account.hash == found.hash && it->second.digest == digest) {
      *account = found;
      return true;
    }
  }
  if (!PasswordMatches(password, found.hash))
    return false;
  std::lock_guard<std::mutex> hold(lock_);
  if (entries_.size() >= kMaxEntries)
    entries_.clear();
  entries_[user] = Entry{found, digest};
  *account = found;
  return true;
}

}  // namespace server
