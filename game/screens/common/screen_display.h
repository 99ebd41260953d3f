// The shell's display as the screens use it: the back buffer they draw into
// and the device's key codes. Kept apart from the display's own header, whose
// screen-size names are also those of the pictures' header.
#pragma once

#include <cstdint>

// The 240 x 320 back buffer; null before the display is set up.
uint16_t* ScreenBackBuffer();
// The saved-screen buffer; null before the display is set up.
uint16_t* ScreenSavedBuffer();
// The device's key code for the left key (vkLeft of the key list).
uint32_t DeviceLeftKey();

// The device's key codes a list moves and chooses with.
struct DeviceKeyCodes {
  uint32_t up, down, left, right, a, b, start;
};
DeviceKeyCodes DeviceKeys();
