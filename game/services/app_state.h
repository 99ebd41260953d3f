// Shell-wide state that lives for the whole run: the window, the program
// instance and the install directory with the paths built from it.
#pragma once

#include <string>

#include "platform/ce/types.h"

inline constexpr const ce::WCHAR* kMainClassName = u"Teeline2";
inline constexpr size_t kPathBytes = 512;

extern ce::HWND MainWindow;
extern ce::HINSTANCE AppInstance;
// Owner of the error message boxes; a copy of MainWindow taken right after
// the window is created.
extern ce::HWND ErrorOwnerWindow;

// The install directory in the ANSI code page, ending in a backslash.
extern char DataDir[kPathBytes];
// DataDir followed by "\teeline2.dat".
extern char DataFilePath[kPathBytes];
// The install directory as read from the registry, for the other parts.
extern std::u16string InstallDirW;

// Fills DataDir, DataFilePath and InstallDirW from the registry.
void ReadGamePaths();
