// The SDL backend: the handheld's screen in a real window, 240 x 320 scaled
// by a whole factor. The mouse is the stylus (left button); the keyboard is
// the handheld's keys: arrows for up/down/left/right, Z, X and C for the
// A, B and C buttons, Enter for start (the action key); typing, Backspace,
// Delete, Home and End reach the focused edit control; closing the window
// closes the program.
#pragma once
#include <string>
#include "platform/ce/window/host.h"

namespace ce::sdl {

// Null with the reason in `error` when no window can be opened.
const host::Backend* Create(int scale, std::string* error);

}  // namespace ce::sdl
