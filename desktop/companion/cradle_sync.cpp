#include "desktop/companion/cradle_sync.h"

#include <string>
#include <vector>

#include "desktop/companion/handheld_link.h"
#include "platform/ce/trace.h"
#include "platform/desktop/internet.h"
#include "platform/rapi/client.h"

namespace tallyo_pc {

namespace {

// No request or answer of the score protocol comes near this; a longer
// message means the stream is out of step.
constexpr uint32_t kMaxMessage = 1u << 20;

bool ReadAll(rapi::IRAPIStream* s, void* buffer, uint32_t length) {
  auto* p = static_cast<uint8_t*>(buffer);
  // Each pass takes at least one byte or ends: bounded by `length`.
  while (length > 0) {
    ce::ULONG done = 0;
    if (!rapi::Succeeded(s->Read(p, length, &done)) || done == 0 || done > length) return false;
    p += done;
    length -= done;
  }
  return true;
}

bool WriteAll(rapi::IRAPIStream* s, const void* buffer, uint32_t length) {
  ce::ULONG done = 0;
  return length == 0 || (rapi::Succeeded(s->Write(buffer, length, &done)) && done == length);
}

uint32_t U32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

bool ReadMessage(rapi::IRAPIStream* s, uint32_t* type, std::vector<uint8_t>* payload) {
  uint8_t head[8];
  if (!ReadAll(s, head, 4) || !ReadAll(s, head + 4, 4)) return false;
  *type = U32(head);
  uint32_t length = U32(head + 4);
  if (length > kMaxMessage) return false;
  payload->resize(length);
  return ReadAll(s, payload->data(), length);
}

bool WriteMessage(rapi::IRAPIStream* s, uint32_t type, const std::vector<uint8_t>& payload) {
  uint8_t head[8];
  for (int i = 0; i < 4; ++i) {
    head[i] = uint8_t(type >> (8 * i));
    head[4 + i] = uint8_t(payload.size() >> (8 * i));
  }
  return WriteAll(s, head, 4) && WriteAll(s, head + 4, 4) && WriteAll(s, payload.data(), uint32_t(payload.size()));
}

int InvocationCode(ce::DWORD error) {
  switch (error) {
    case ce::ERROR_FILE_NOT_FOUND: return 0;
    case rapi::ERROR_CALL_NOT_IMPLEMENTED: return 1;
    case rapi::ERROR_EXCEPTION_IN_SERVICE: return 2;
    default: return int(error);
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
  rapi::CeRapiFreeBuffer(output);
  if (!rapi::Succeeded(hr) || !stream) {
    r.code = InvocationCode(rapi::CeGetLastError());
    DisconnectHandheld();
    return r;
  }
  uint32_t type = 0, bodyType = 0;
  std::vector<uint8_t> url, body, answer;
  // One request per pass; ends with the closing message or a broken stream.
  while (ReadMessage(stream, &type, &url) && type != 5) {
    if (!ReadMessage(stream, &bodyType, &body)) break;
    std::string target(url.begin(), url.end());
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
    if (!WriteMessage(stream, 4, answer)) break;
  }
  if (type == 5 && url.size() == 4) {
    r.ended = true;
    r.status = int32_t(U32(url.data()));
  }
  stream->Release();
  DisconnectHandheld();
  return r;
}

}  // namespace tallyo_pc
