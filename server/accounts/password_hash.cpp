/*
 * Makes and checks salted password hashes with libxcrypt's reentrant calls, each with its own
 * zeroed crypt_data so that checks on several threads share no state; a result starting with '*'
 * is treated as a failure.
 */
#include "server/accounts/password_hash.h"

#include <crypt.h>

#include <cstring>

namespace server {

std::string HashPassword(const std::string& password) {
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  // No prefix: the library's default method, random bytes from the system.
  if (!crypt_gensalt_rn(nullptr, 0, nullptr, 0, salt, sizeof salt)) return "";
  crypt_data data;
  std::memset(&data, 0, sizeof data);
  const char* hash = crypt_rn(password.c_str(), salt, &data, sizeof data);
  if (!hash || hash[0] == '*') return "";
  return hash;
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
  // A NUL inside the password would cut the C string short, so such a password never matches.
  if (hash.empty() || hash[0] == '*' || password.find('\0') != std::string::npos) return false;
  crypt_data data;
  std::memset(&data, 0, sizeof data);
  const char* again = crypt_rn(password.c_str(), hash.c_str(), &data, sizeof data);
  // The lengths must agree before the loop, which reads hash.size() bytes of both strings.
  if (!again || std::strlen(again) != hash.size()) return false;
  unsigned char diff = 0;  // compared in constant time
  for (size_t i = 0; i < hash.size(); ++i) diff |= static_cast<unsigned char>(again[i] ^ hash[i]);
  return diff == 0;
}

}  // namespace server
