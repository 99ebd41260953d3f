// The headless backend: no window, a virtual clock that moves on while the
// program waits or spins, input from a script (script.h), and every present
// written as a PNG file on request.
#pragma once
#include <string>
#include "platform/ce/window/host.h"

namespace ce::headless {

// Null with the reason in `error` when the script is bad.
const host::Backend* Create(const host::HeadlessOptions& options, std::string* error);
void AdvanceClock(DWORD ms);
DWORD VirtualNow();

// How long after the script's last event a waiting program is closed.
constexpr DWORD kEndGrace = 1000;

}  // namespace ce::headless
