/*
 * Checks a proposed user name and password byte by byte as Latin-1. It returns the first broken
 * rule as a message for the user, or an empty string when every rule passes.
 */
#include "server/accounts/account_rules.h"

namespace server {

namespace {

// Printable rejects C0 controls, DEL and 0x80 to 0x9F. For example, 0x9F fails, while 0xA0 passes
// here and is refused later by the name check.
bool Printable(unsigned char c) { return c >= 0x20 && c != 0x7F && (c < 0x80 || c >= 0xA0); }

// The no-break space and the soft hyphen look like a space or like nothing:
// a name holding one could pass for another.
constexpr unsigned char kNoBreakSpace = 0xA0, kSoftHyphen = 0xAD;

}  // namespace

std::string CheckNewName(const std::string& name) {
  if (name.empty()) return "Please choose a user name.";
  if (name.size() > kMaxNameLength) return "A user name has at most " + std::to_string(kMaxNameLength) + " characters.";
  if (name.front() == ' ' || name.back() == ' ') return "A user name does not begin or end with a space.";
  for (unsigned char c : name) {
    if (!Printable(c)) return "A user name holds only printable characters.";
    if (c == kNoBreakSpace || c == kSoftHyphen) return "A user name holds no invisible characters.";
    // These characters would break the unescaped form body ("&" and "=") or the handheld's split
    // of its account input at the first "+".
    if (c == '+' || c == '&' || c == '=') return "A user name cannot hold \"+\", \"&\" or \"=\".";
  }
  return "";
}

std::string CheckNewPassword(const std::string& password) {
  if (password.size() < kMinPasswordLength)
    return "A password has at least " + std::to_string(kMinPasswordLength) + " characters.";
  if (password.size() > kMaxPasswordLength)
    return "A password has at most " + std::to_string(kMaxPasswordLength) + " characters (the handheld keeps no more).";
  for (unsigned char c : password)
    if (!Printable(c)) return "A password holds only printable characters.";
  return "";
}

}  // namespace server
