// The emulated desktop computer is a folder, like a handheld (the desktop
// root): fs/ is its file system, registry/ its registry (HKEY_LOCAL_MACHINE),
// cradle names the device folder of the handheld sitting in its cradle.
// A desktop program opens its folder once at start; from then on the core's
// file and registry calls (platform/ce/file.h, registry.h) work on the
// desktop's fs/ and registry/, exactly as they work on a handheld's.
#pragma once

#include <string>

#include "platform/ce/types.h"

namespace desk {

// The desktop root: TEEL_DESKTOP from the environment, else "build/desktop".
std::string DefaultDesktopRoot();
// Points this process's file and registry calls at the desktop folder `dir`
// (made when missing) and sets TEEL_DESKTOP for programs it starts.
bool OpenDesktop(const std::string& dir);
const std::string& DesktopRoot();

// The system folder ("\Windows") and the temporary folder ("\Temp\", with
// its "\"), as desktop paths; both exist after OpenDesktop.
ce::DWORD GetSystemDirectoryW(ce::LPWSTR buffer, ce::UINT chars);

// The running program's path as a desktop path ("\Windows\TallyoPC.exe")
// when it runs from the desktop's fs/, else its host path. Returns the
// length, 0 on failure.
ce::DWORD GetModuleFileNameW(ce::HMODULE module, ce::LPWSTR buffer, ce::DWORD chars);

// Desktop path to host path (below <root>/fs); false when it would leave fs/.
bool DesktopHostPath(ce::LPCWSTR path, std::string* host);

// The handheld in the cradle: its device folder, or "" when none is.
// `cedev cradle` writes it, `cedev uncradle` clears it.
std::string CradledDevice();
bool SetCradledDevice(const std::string& deviceRoot);

}  // namespace desk
