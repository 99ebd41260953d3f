// The dialog of `PrepareDevice`: a progress bar that runs while the worker
// cleans the previous game version off the handheld.
#pragma once

#include "desktop/installhelper/device_cleanup.h"

namespace lodestep {

// 1 the worker finished, 0 it failed or found no handheld, 2 cancelled.
int RunPrepareDialog(const HandheldAccess& access);

}  // namespace lodestep
