/*
 * Holds the one GameDisplay through its life: open the direct display and its input, copy the
 * device's properties into Display, allocate the back buffer and saved screen, present, then free
 * and close. ReadDisplayProperties comes before the allocations, because their size rests on the
 * reported size and depth. It also installs PresentFrame as the present routine.
 */
#include "game/services/display.h"

#include <algorithm>
#include <cstdlib>

#include "game/services/present.h"

GameDisplay Display = {};

void OpenGameDisplay(ce::HWND window) {
  ce::GXOpenDisplay(window, ce::GX_FULLSCREEN);
  ce::GXOpenInput();
}

void CloseGameDisplay() {
  ce::GXCloseDisplay();
  ce::GXCloseInput();
}

void ReadDisplayProperties(GameDisplay* display, uint32_t keyListMode) {
  ce::GXDisplayProperties props = ce::GXGetDisplayProperties();
  display->cxWidth = props.cxWidth;
  display->cyHeight = props.cyHeight;
  display->cbxPitch = static_cast<int32_t>(props.cbxPitch);
  display->cbyPitch = static_cast<int32_t>(props.cbyPitch);
  display->cBPP = static_cast<uint32_t>(props.cBPP);
  display->ffFormat = props.ffFormat;
  display->keys = ce::GXGetDefaultKeys(static_cast<int>(keyListMode));
  display->keyListMode = keyListMode;
  display->isDramBuffer = ce::GXIsDisplayDRAMBuffer() ? 1 : 0;
  display->backBuffer = nullptr;
  display->present = PresentFrame;
}

namespace {

uint16_t* AllocScreenBuffer(const GameDisplay* display) {
  // Every drawing routine treats the buffer as 240 x 320 at 16 bits, so it
  // is never smaller than that, whatever size the display reports.
  size_t reported = static_cast<size_t>(display->cBPP / 8) * display->cyHeight * display->cxWidth;
  // A 240 x 320 panel at 16 bits reports 2 * 320 * 240 = 153600, equal to kScreenBytes; an 8-bit
  // report of 76800 still gets 153600. The zeroed buffer starts black, and the result is null if
  // allocation fails.
  size_t bytes = std::max(reported, kScreenBytes);
  return static_cast<uint16_t*>(std::calloc(bytes, 1));
}

}  // namespace

uint16_t* AllocBackBuffer(GameDisplay* display) {
  display->backBuffer = AllocScreenBuffer(display);
  return display->backBuffer;
}

uint16_t* AllocSavedScreen(GameDisplay* display) {
  display->savedScreen = AllocScreenBuffer(display);
  return display->savedScreen;
}

// Freeing null does nothing, so buffers that were never allocated need no check.
void FreeDisplayBuffers(GameDisplay* display) {
  std::free(display->backBuffer);
  std::free(display->savedScreen);
  display->backBuffer = nullptr;
  display->savedScreen = nullptr;
}

int PresentBackBuffer() {
  // Until ReadDisplayProperties and AllocBackBuffer have both run, nothing is drawn and 0 comes
  // back.
  if (Display.present == nullptr || Display.backBuffer == nullptr) return 0;
  return Display.present(Display.cxWidth, Display.cyHeight, Display.cbxPitch, Display.cbyPitch, Display.cBPP,
                         Display.ffFormat, Display.backBuffer);
}
