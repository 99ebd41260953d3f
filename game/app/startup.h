// The program's entry: start-up in order, the main loop, shutdown.
#pragma once

#include "platform/ce/window/window.h"

// Returns 0 in every case.
int WinMain(ce::HINSTANCE instance, ce::HINSTANCE previous, ce::WCHAR* commandLine, int showCommand);

ce::ATOM RegisterMainClass(ce::HINSTANCE instance, const ce::WCHAR* className);
int CreateMainWindow(ce::HINSTANCE instance, int showCommand);

// Removes one message at a time and runs the current screen's frame while
// none waits, until screen 9. Returns false when WM_QUIT ended it (the
// program then ends without the shutdown steps).
bool RunMainLoop();
