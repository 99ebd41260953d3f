// Lodestep, the helper library the game's desktop installation program calls
// step by step. Every export takes the installer's window and two further
// arguments (read only where said) and returns a small code.
#pragma once

#include "platform/ce/types.h"

extern "C" {

using LodestepExport = int (*)(ce::HWND parent, ce::LPCSTR argument, ce::LPCSTR commandLine);

// Runs `commandLine` (ANSI); always 0. A failure is shown in a message box.
int ExecExternal(ce::HWND parent, ce::LPCSTR argument, ce::LPCSTR commandLine);
// 2 a handheld is connected, 0 the user cancelled, 1 the remote API failed
// or no handheld came within the time.
int WaitForConnectDevice(ce::HWND parent, ce::LPCSTR argument, ce::LPCSTR unused);
// 1 the previous game version was cleaned off (or there was none to clean),
// 0 cancelled or not finished.
int PrepareDevice(ce::HWND parent, ce::LPCSTR argument, ce::LPCSTR unused);
// Opens the installation guide page; 0.
int ShowLink(ce::HWND parent, ce::LPCSTR argument, ce::LPCSTR unused);

}  // extern "C"
