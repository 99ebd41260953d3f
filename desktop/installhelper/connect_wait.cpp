/*
 * Probes for a handheld through the remote API. LookForHandheld makes one short probe.
 * WaitForHandheld repeats probes of attempt_ms each, any of which the cancel event can also wake.
 * Every probe starts and stops the remote API itself, so no session stays open between attempts.
 * ReadConnectTiming lets the environment lower the attempt count.
 */
#include "desktop/installhelper/connect_wait.h"

#include <cstdlib>

#include "platform/ce/trace.h"
#include "platform/desktop/event.h"
#include "platform/rapi/client.h"

namespace lodestep {

namespace {

constexpr int kMostAttempts = 600;
// The remote API connects in the background; a handheld already in its
// cradle answers within moments, which a zero-time look would miss.
constexpr ce::DWORD kFirstLookMs = 250;

}  // namespace

ConnectTiming ReadConnectTiming() {
  ConnectTiming timing;
  if (const char* env = std::getenv("TEEL_CONNECT_ATTEMPTS")) {
    int attempts = std::atoi(env);
    // Values outside 1..600, including text that atoi reads as 0, keep the default of 30 attempts.
    if (attempts > 0 && attempts <= kMostAttempts) timing.attempts = attempts;
  }
  return timing;
}

FirstLook LookForHandheld() {
  rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, 0};
  if (!rapi::Succeeded(rapi::CeRapiInitEx(&init))) return FirstLook::kNoRemoteApi;
  bool connected =
      desk::WaitForSingleObject(init.heRapiInit, kFirstLookMs) == ce::WAIT_OBJECT_0 && rapi::Succeeded(init.hrRapiInit);
  rapi::CeRapiUninit();
  return connected ? FirstLook::kConnected : FirstLook::kNotYet;
}

ConnectStatus WaitForHandheld(ce::HANDLE cancel, const ConnectTiming& timing) {
  for (int attempt = 0; attempt < timing.attempts; ++attempt) {
    rapi::RAPIINIT init{sizeof(rapi::RAPIINIT), nullptr, 0};
    if (!rapi::Succeeded(rapi::CeRapiInitEx(&init))) return ConnectStatus::kFailed;
    ce::HANDLE both[2] = {cancel, init.heRapiInit};
    // Cancel is first in the array, so when both handles are signalled the wait reports
    // cancellation.
    ce::DWORD wait = desk::WaitForMultipleObjects(2, both, ce::FALSE, timing.attempt_ms);
    bool answered = wait == ce::WAIT_OBJECT_0 + 1 && rapi::Succeeded(init.hrRapiInit);
    // Uninit runs before every return below, so each attempt leaves the remote API stopped.
    rapi::CeRapiUninit();
    if (wait == ce::WAIT_OBJECT_0) return ConnectStatus::kCancelled;
    if (wait == ce::WAIT_OBJECT_0 + 1) return answered ? ConnectStatus::kConnected : ConnectStatus::kFailed;
    if (wait != ce::WAIT_TIMEOUT) return ConnectStatus::kFailed;
    ce::Trace("lodestep wait: attempt %d without a handheld", attempt + 1);
  }
  return ConnectStatus::kTimedOut;
}

}  // namespace lodestep
