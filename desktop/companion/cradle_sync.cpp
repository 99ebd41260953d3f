/*
 * Starts the handheld's SyncWithCradle over a remote invocation stream and serves it as an HTTP
 * relay. Each pass reads a request message and then a body message, fetches allowed URLs through
 * the desktop HTTP call, and writes the answer back as a type-4 message. The loop ends on the
 * type-5 closing message, a stream error or a failed fetch. The result records the counts and the
 * closing status.
 */
#include "desktop/companion/cradle_sync.h"

#include <string>
#include <vector>

#include "desktop/companion/handheld_link.h"
#include "desktop/companion/relay_messages.h"
#include "platform/ce/trace.h"
#include "platform/desktop/internet.h"
#include "platform/rapi/client.h"

namespace tallyo_pc {

namespace {

// Folds three known invocation errors into the codes 0, 1 and 2; any other error keeps its own
// number.
int InvocationCode(ce::DWORD error) {
  switch (error) {
    case ce::ERROR_FILE_NOT_FOUND:
      return 0;
    case rapi::ERROR_CALL_NOT_IMPLEMENTED:
      return 1;
    case rapi::ERROR_EXCEPTION_IN_SERVICE:
      return 2;
    default:
      return int(error);
  }
}

}  // namespace

CradleResult CradleSync(const CompanionConfig& config) {
  CradleResult r;
  if (!ConnectHandheld()) return r;
  rapi::IRAPIStream* stream = nullptr;
  ce::BYTE input[2] = {0, 0};
  ce::DWORD outLength = 0;
  ce::BYTE* output = nullptr;
  rapi::HRESULT hr = rapi::CeRapiInvoke(u"\\Windows\\TallyoCE", u"SyncWithCradle", sizeof input, input, &outLength,
                                        &output, &stream, 0);
  // The invocation's output buffer is not used and is released at once.
  rapi::CeRapiFreeBuffer(output);
  if (!rapi::Succeeded(hr) || !stream) {
    r.code = InvocationCode(rapi::CeGetLastError());
    DisconnectHandheld();
    return r;
  }
  uint32_t type = 0, bodyType = 0;
  std::vector<uint8_t> url, body, answer;
  // One request per pass; ends with the closing message or a broken stream.
  while (ReadRelayMessage(stream, &type, &url) && type != 5) {
    if (!ReadRelayMessage(stream, &bodyType, &body)) break;
    std::string target(url.begin(), url.end());
    // The URL may carry a terminating zero and bytes after it, which are cut off.
    if (auto nul = target.find('\0'); nul != std::string::npos) target.resize(nul);
    const char* verb = type == 1 ? "POST" : "GET";
    if (!RelayAllowed(config, target)) {
      // Only the score server is fetched for a handheld; the section asking
      // for another address gets a refusal, and the others go on.
      ++r.refused;
      ce::Trace("relay-refused %s", target.c_str());
      std::string refusal = "ERthe desktop relays only to the score server";
      answer.assign(refusal.begin(), refusal.end());
    } else {
      ce::Trace("relay %s %s (%zu bytes)", verb, target.c_str(), body.size());
      if (!desk::HttpRequest(target, verb, body.data(), body.size(), &answer)) {
        ce::Trace("relay-failed %s", desk::InternetFailure().c_str());
        break;
      }
      ++r.requests;
    }
    if (!WriteRelayMessage(stream, 4, answer)) break;
  }
  if (type == 5 && url.size() == 4) {
    r.ended = true;
    // The closing payload is a little-endian int32.
    r.status = int32_t(url[0] | url[1] << 8 | url[2] << 16 | uint32_t(url[3]) << 24);
  }
  stream->Release();
  DisconnectHandheld();
  return r;
}

}  // namespace tallyo_pc
