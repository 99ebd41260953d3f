// The main window's procedures; SwitchScreen installs the one of each
// screen, text entry installs its own while a name is typed.
#pragma once

#include <cstdint>

#include "platform/ce/window/window.h"

// Screens 0, 1, 3, 4, 5, 6 and 9: stylus messages go to the screen's input.
ce::LRESULT StandardWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
// Slot 2, while a player name is typed: shows the GDI surface; a stylus
// release anywhere confirms the entry.
ce::LRESULT TextEntryWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
// Screen 7: shows the pause picture; a stylus release returns to the game.
ce::LRESULT PauseWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
// Screen 8: under a modal dialog; paints nothing.
ce::LRESULT DialogBackdropWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);

// The golf screen's swing-input state, when the golf screen provides it:
// while it reads 2 a stylus release is not passed on.
using SwingStateFn = int (*)();

struct WindowProcHooks {
  SwingStateFn swingInputState = nullptr;
  // The pause picture, set up by the pause screen: its drawing context for
  // painting and its pixels, which receive the saved screen on resume.
  ce::HDC pausePictureDC = nullptr;
  uint16_t* pausePicturePixels = nullptr;
};

// What the screens plug into the main window's procedures, which the
// system calls without any argument of ours.
extern WindowProcHooks WindowHooks;
