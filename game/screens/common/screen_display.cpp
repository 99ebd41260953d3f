/*
 * Passes the shell display's buffers and key codes through to the screens, so they need not
 * include the display header.
 */
#include "game/screens/common/screen_display.h"

#include "game/services/display.h"

uint16_t* ScreenBackBuffer() { return Display.backBuffer; }
uint16_t* ScreenSavedBuffer() { return Display.savedScreen; }
uint32_t DeviceLeftKey() { return Display.keys.vkLeft; }
DeviceKeyCodes DeviceKeys() {
  const ce::GXKeyList& k = Display.keys;
  // Each key code is widened to uint32_t in the struct's field order.
  return DeviceKeyCodes{static_cast<uint32_t>(k.vkUp), static_cast<uint32_t>(k.vkDown),  static_cast<uint32_t>(k.vkLeft),
                        static_cast<uint32_t>(k.vkRight), static_cast<uint32_t>(k.vkA), static_cast<uint32_t>(k.vkB),
                        static_cast<uint32_t>(k.vkStart)};
}
