// Puts the account on the handheld: connects through the remote API (at
// most 5 s) and invokes the score library's `SetAccountInformation` with
// the UTF-16 text "user+password".
#pragma once

#include <string>
#include <vector>

namespace tallyo_setup {

enum class HandheldResult { kInitFailed, kTimedOut, kRefused, kInvokeFailed, kStored };

constexpr unsigned kConnectWaitMs = 5000;
constexpr size_t kAccountTextChars = 200;

// The invocation's input: the text's UTF-16 units and a terminator, little
// endian (2 x characters + 2 bytes).
std::vector<uint8_t> AccountInput(const std::u16string& user, const std::u16string& password);

HandheldResult PutAccountOnHandheld(const std::u16string& user, const std::u16string& password);

}  // namespace tallyo_setup
