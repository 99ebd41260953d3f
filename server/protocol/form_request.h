// Reading the form bodies the handhelds and the account setup post: the verb,
// the user name, the password and the hexadecimal parameter. The bodies are
// not URL-encoded, so fields are found by the order the callers write them,
// and a password may hold "&", "+", "=" or spaces.
#pragma once

#include <string>
#include <string_view>

namespace server {

enum class Verb { kGetInfo, kSend, kReceive, kCheckUser, kGetNewsFiles };

struct FormRequest {
  Verb verb = Verb::kGetInfo;
  std::string user;      // bytes as sent (the handheld's ANSI code page)
  std::string password;  // bytes as sent
  std::string param;     // hexadecimal text after "&param=" (SEND, RECEIVE)
};

// Fills `out` and returns an empty string, or returns why the body is not a
// request (the text after "ER" in the answer).
std::string ParseFormRequest(std::string_view body, FormRequest* out);

}  // namespace server
