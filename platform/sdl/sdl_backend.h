// The SDL backend: the handheld's screen in a real window. The window can
// be resized, maximised and made full screen (F11 or Alt+Enter); the
// picture keeps its shape at the largest whole scale that fits, with bars
// round it, and the window's size is remembered in the device's registry.
// The mouse is the stylus (left button); the keyboard is the handheld's
// keys: arrows for up/down/left/right, Z, X and C for the A, B and C
// buttons, Enter for start (the action key); typing, Backspace, Delete,
// Home and End reach the focused edit control. A game controller gives the
// same keys and a stylus pointer (see input_map.h). Closing the window
// closes the program.
#pragma once
#include <string>
#include "platform/ce/window/host.h"
#include "platform/sdl/window_fit.h"

namespace ce::sdl {

inline constexpr int kDefaultScale = 2;

// scale: 1-8 opens the window at that scale; 0 opens it as the user left
// it (or at the default scale). script: an input script (see
// platform/headless/script.h) played on real time, for measuring the real
// window; empty for none. Null with the reason in `error` when no window
// can be opened.
const host::Backend* Create(int scale, std::string* error, const std::string& script = "");

// For tests of the window: whether it is full screen, and where the
// picture sits in it.
bool IsFullScreen();
Viewport CurrentViewport();

}  // namespace ce::sdl
