/*
 * Decodes little-endian UTF-16 bytes until a NUL or the byte length ends them, then splits the
 * text at its first plus into user and password.
 */
#include "scorelib/remote/account_input.h"

namespace tallyo {

AccountRecord SplitAccountInput(const uint8_t* input, uint32_t length) {
  std::u16string text;
  for (uint32_t i = 0; input && i + 1 < length; i += 2) {
    char16_t c = static_cast<char16_t>(input[i] | input[i + 1] << 8);
    if (c == 0) break;
    text.push_back(c);
  }
  AccountRecord account;
  size_t plus = text.find(u'+');
  // With no plus, the whole text becomes the password and the user stays empty.
  if (plus == std::u16string::npos) {
    account.password = text;
  } else {
    account.user = text.substr(0, plus);
    account.password = text.substr(plus + 1);
  }
  return account;
}

}  // namespace tallyo
