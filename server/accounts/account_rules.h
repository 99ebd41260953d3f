// What a new account's name and password may hold, so that the handheld can
// store them and every request can carry them: the handheld keeps at most
// 19 password characters and splits its account input at the first "+";
// the request bodies are not encoded, so a name holds no "&" or "=".
#pragma once

#include <string>

namespace server {

constexpr size_t kMaxNameLength = 31;  // the name fits a ranking item
constexpr size_t kMaxPasswordLength = 19;
constexpr size_t kMinPasswordLength = 4;

// Both take Latin-1 text and return an empty string or the reason shown to
// the user.
std::string CheckNewName(const std::string& name);
std::string CheckNewPassword(const std::string& password);

}  // namespace server
