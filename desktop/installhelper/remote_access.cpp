// The clean-up's calls through the remote API to the handheld in the cradle.
#include "desktop/installhelper/device_cleanup.h"
#include "platform/desktop/event.h"
#include "platform/rapi/client.h"

namespace lodestep {

namespace {

// The installation program waited for the handheld before, so the connection
// is normally made at once; the calls that follow need it made.
constexpr ce::DWORD kConnectedWithinMs = 5000;

bool StartRemote() {
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, 0};
  if (!rapi::Succeeded(rapi::CeRapiInitEx(&init))) return false;
  if (desk::WaitForSingleObject(init.heRapiInit, kConnectedWithinMs) == ce::WAIT_OBJECT_0 &&
      rapi::Succeeded(init.hrRapiInit))
    return true;
  rapi::CeRapiUninit();
  return false;
}

void StopRemote() { rapi::CeRapiUninit(); }

ce::LONG RegOpen(ce::HKEY root, ce::LPCWSTR key, ce::DWORD options, ce::DWORD access, ce::HKEY* result) {
  return rapi::CeRegOpenKeyEx(root, key, options, access, result);
}

}  // namespace

HandheldAccess RemoteAccess() {
  return HandheldAccess{StartRemote,
                        StopRemote,
                        rapi::CeFindFirstFile,
                        rapi::CeFindNextFile,
                        rapi::CeFindClose,
                        rapi::CeDeleteFile,
                        rapi::CeGetLastError,
                        RegOpen,
                        rapi::CeRegQueryValueEx,
                        rapi::CeRegEnumValue,
                        rapi::CeRegDeleteValue,
                        rapi::CeRegCloseKey};
}

}  // namespace lodestep
