#include "game/screens/common/screen_display.h"

#include "game/services/display.h"

uint16_t* ScreenBackBuffer() { return Display.backBuffer; }
uint16_t* ScreenSavedBuffer() { return Display.savedScreen; }
uint32_t DeviceLeftKey() { return Display.keys.vkLeft; }
