// The device agent's request reader: the first 4 bytes pick the request,
// the rest is its payload, handled in a session on a scratch device.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/ce/device.h"
#include "platform/rapi/agent.h"
#include "platform/rapi/protocol.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = [] {
    ce::SetDeviceRoot("/tmp/teel-fuzz-rapi-device");
    return true;
  }();
  (void)ready;
  if (size < 4) return 0;
  uint32_t op = data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24;
  // Invocation would load libraries from the scratch device; its reader is
  // the same bounded reader the other requests use.
  if (op == rapi::kOpInvoke) return 0;
  std::vector<uint8_t> payload(data + 4, data + size);
  rapi::Session* s = rapi::NewSession();
  uint32_t result = 0, error = 0;
  std::vector<uint8_t> reply;
  rapi::HandleRequest(s, op, payload, &result, &error, &reply);
  rapi::FreeSession(s);
  return 0;
}
