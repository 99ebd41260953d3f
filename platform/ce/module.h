// Loading a library module by name from the device and binding its exports.
// "TallyoCE" is looked for as \Windows\TallyoCE.dll on the device (a shared
// object of this computer, installed there by `cedev init`).
#pragma once

#include "platform/ce/types.h"

namespace ce {

using FARPROC = void (*)();

HMODULE LoadLibraryW(LPCWSTR name);
FARPROC GetProcAddressW(HMODULE module, LPCWSTR name);
FARPROC GetProcAddressA(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);

// The running program's own module (its resources are registered with it).
HMODULE GetModuleHandleW(LPCWSTR name);

}  // namespace ce
