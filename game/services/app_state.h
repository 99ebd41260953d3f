// Shell-wide state that lives for the whole run: the window, the program
// instance and the install directory with the paths built from it.
#pragma once

#include <string>

#include "platform/ce/types.h"

inline constexpr const ce::WCHAR* kMainClassName = u"Teeline2";
inline constexpr size_t kPathBytes = 512;

struct AppState {
  ce::HWND mainWindow = nullptr;
  ce::HINSTANCE instance = nullptr;
  // Owner of the error message boxes; a copy of mainWindow taken right
  // after the window is created.
  ce::HWND errorOwner = nullptr;
  // The install directory in the ANSI code page, ending in a backslash.
  char dataDir[kPathBytes] = {};
  // dataDir followed by "\teeline2.dat".
  char dataFilePath[kPathBytes] = {};
  // The install directory as read from the registry, for the other parts.
  std::u16string installDir;
};

// One program, one window: every part of the game reaches the same one.
extern AppState App;

// Fills App.dataDir, App.dataFilePath and App.installDir from the registry.
void ReadGamePaths();
