// Starts a desktop program from a command line, as the desktop's WinExec
// does: without waiting for it. The program is a desktop path ("\Windows\x"),
// a path of this computer, or a name looked for along PATH.
#pragma once

#include "platform/ce/types.h"

namespace deskui {

// Above 31 on success; else 0 (no memory or no process), 2 the program was
// not found, 3 its folder was not found, 11 it is not a program.
ce::UINT WinExec(ce::LPCSTR commandLine, ce::UINT show);

}  // namespace deskui
