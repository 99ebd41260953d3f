// The window's size and full-screen state, remembered between runs in the
// device's registry (key "Software\Platform\Window": Width, Height and
// FullScreen, numbers), so that the game opens as the user left it.
#pragma once

namespace ce::sdl {

struct WindowSettings {
  int width = 0, height = 0;  // 0: none remembered
  bool fullScreen = false;
};

// What was remembered; a size below the handheld's screen or above a
// sensible bound reads as none.
WindowSettings LoadWindowSettings();
void SaveWindowSettings(const WindowSettings& s);

}  // namespace ce::sdl
