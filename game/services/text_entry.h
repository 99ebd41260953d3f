// Typing a player name: a hidden single-line edit over a GDI picture of the
// screen, begun by the player-selection screen and confirmed by Enter or a
// stylus release anywhere.
#pragma once

#include "platform/ce/window/window.h"

inline constexpr int kNameEntryChars = 128;
// SHFullScreen flags: task bar, input-panel button and start icon hidden.
inline constexpr ce::DWORD kHideShellBars = 0x2A;
// Task bar and start icon hidden, input-panel button shown (while typing).
inline constexpr ce::DWORD kShowInputPanelButton = 0x26;

struct TextEntryState {
  ce::HWND edit = nullptr;
  // Where the typed text lands when the entry is confirmed.
  ce::WCHAR text[kNameEntryChars] = {};
};

// The main window has one name edit; the main loop confirms it on Enter.
extern TextEntryState NameEntry;

// Creates the hidden edit (class "EDIT", 100 x 16 at (0, 0)) under parent.
void CreateNameEdit(ce::HWND parent);

// Hands the screen to GDI for typing: suspends the display, keeps the back
// buffer in savedScreen and on the GDI surface, shows and focuses NameEntry.edit
// with the text given and installs the text-entry procedure.
void BeginTextEntry(const ce::WCHAR* currentText);

// Takes the typed text (an empty entry keeps the old one), hides the edit,
// puts the standard procedure back, restores the screen and resumes the display.
void ConfirmTextEntry();
