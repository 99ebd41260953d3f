// Waiting for a handheld: a look whether one is connected already, and the
// worker that tries again and again until one answers, the user cancels or
// the attempts run out.
#pragma once

#include "platform/ce/types.h"

namespace lodestep {

enum class ConnectStatus : int { kWaiting, kConnected, kCancelled, kFailed, kTimedOut };

struct ConnectTiming {
  int attempts = 30;
  unsigned attempt_ms = 1000;
};

// The timing; a test shortens the 30 attempts with TEEL_CONNECT_ATTEMPTS.
ConnectTiming ReadConnectTiming();

enum class FirstLook { kConnected, kNotYet, kNoRemoteApi };
FirstLook LookForHandheld();

// The worker: each attempt starts the remote API, waits for the cancel
// event or the connection, and stops the remote API.
ConnectStatus WaitForHandheld(ce::HANDLE cancel, const ConnectTiming& timing);

}  // namespace lodestep
