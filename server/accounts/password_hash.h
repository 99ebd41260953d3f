// Passwords are kept only as salted hashes made by libxcrypt with its
// preferred (strongest) method; a hash string names its own method and salt.
#pragma once

#include <string>

namespace server {

// Empty when no hash could be made.
std::string HashPassword(const std::string& password);
bool PasswordMatches(const std::string& password, const std::string& hash);

}  // namespace server
