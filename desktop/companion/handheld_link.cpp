/*
 * Connects to and disconnects from the handheld through the remote API, and undoes the
 * initialisation when the connection does not come up.
 */
#include "desktop/companion/handheld_link.h"

#include "platform/desktop/event.h"
#include "platform/rapi/client.h"

namespace tallyo_pc {

bool ConnectHandheld() {
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, rapi::E_FAIL};
  if (!rapi::Succeeded(rapi::CeRapiInitEx(&init))) return false;
  bool ok = desk::WaitForSingleObject(init.heRapiInit, 5000) == ce::WAIT_OBJECT_0 && rapi::Succeeded(init.hrRapiInit);
  if (!ok) rapi::CeRapiUninit();
  return ok;
}

void DisconnectHandheld() { rapi::CeRapiUninit(); }

}  // namespace tallyo_pc
