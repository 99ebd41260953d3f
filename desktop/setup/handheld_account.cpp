/*
 * Encodes the account as little-endian UTF-16 and hands it to the handheld's score library in one
 * remote invocation, between starting and stopping the remote API. Each failure maps to its own
 * HandheldResult.
 */
#include "desktop/setup/handheld_account.h"

#include "platform/ce/trace.h"
#include "platform/desktop/event.h"
#include "platform/rapi/client.h"

namespace tallyo_setup {

std::vector<uint8_t> AccountInput(const std::u16string& user, const std::u16string& password) {
  // "ann" and "pw" give "ann+pw": 6 units plus a terminator, 14 bytes. Text beyond 200 units is
  // cut, so the input is at most 402 bytes.
  std::u16string text = user + u"+" + password;
  if (text.size() > kAccountTextChars) text.resize(kAccountTextChars);
  std::vector<uint8_t> bytes;
  for (char16_t c : text + u'\0') {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return bytes;
}

HandheldResult PutAccountOnHandheld(const std::u16string& user, const std::u16string& password) {
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, 0};
  if (!rapi::Succeeded(rapi::CeRapiInitEx(&init))) {
    ce::Trace("setup handheld: the remote API did not start");
    return HandheldResult::kInitFailed;
  }
  HandheldResult result = HandheldResult::kStored;
  if (desk::WaitForSingleObject(init.heRapiInit, kConnectWaitMs) != ce::WAIT_OBJECT_0) {
    result = HandheldResult::kTimedOut;
  } else if (!rapi::Succeeded(init.hrRapiInit)) {
    result = HandheldResult::kRefused;
  } else {
    std::vector<uint8_t> input = AccountInput(user, password);
    ce::DWORD out_length = 0;
    ce::BYTE* out = nullptr;
    rapi::HRESULT hr =
        rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", u"SetAccountInformation", static_cast<ce::DWORD>(input.size()),
                           input.data(), &out_length, &out, nullptr, 0);
    // The returned buffer belongs to the caller and is freed whether or not the call succeeded.
    if (out) rapi::CeRapiFreeBuffer(out);
    // The entry point answers 0 when the account is stored, -1 when not.
    if (hr != 0) result = HandheldResult::kInvokeFailed;
    ce::Trace("setup handheld SetAccountInformation -> %d (error %u)", static_cast<int>(hr),
              static_cast<unsigned>(hr == 0 ? 0 : rapi::CeGetLastError()));
  }
  // Reached on every path after the start succeeded, including the time-out and the refusal.
  rapi::CeRapiUninit();
  return result;
}

}  // namespace tallyo_setup
