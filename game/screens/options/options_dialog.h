// The options dialog ("Option"): three check boxes, "Sound", "Swing Help"
// and "Pick up at par + 5", and Apply / Cancel, shown over the golf screen through the platform's
// dialog support while the direct display is suspended.
#pragma once

#include "platform/ce/window/window.h"

inline constexpr int kOptionSoundBox = 1067;
inline constexpr int kOptionSwingHelpBox = 1069;
inline constexpr int kOptionPickUpBox = 1071;

// From the golf screen (the current screen): suspends the display, shows
// the dialog over the dialog backdrop (screen 8, pushed), stores the ticks
// on Apply, and returns to the golf screen (255) with the display resumed.
// Returns when the dialog has closed; a program being closed meanwhile
// counts as Cancel.
void RunOptionsDialog();

// The dialog's procedure (for tests that run the dialog by itself).
ce::INT_PTR OptionsDialogProc(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam);
