// The dialogs of `WaitForConnectDevice`: the short success animation when a
// handheld is connected already, and the waiting dialog with its worker.
#pragma once

#include "desktop/installhelper/connect_wait.h"

namespace lodestep {

// 20 ticks of the success picture in a window without buttons.
void ShowConnectedAnimation();
// 2 connected, 0 cancelled, 1 failed or timed out.
int RunConnectDialog(const ConnectTiming& timing);

}  // namespace lodestep
