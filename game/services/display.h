// The direct display: its properties, the two 240 x 320 pixel buffers every
// screen draws into, and the present routine that copies the back buffer out.
#pragma once

#include <cstdint>

#include "game/media/picture/pixel.h"
#include "platform/ce/gx/gx.h"

// kScreenWidth and kScreenHeight come with the pixel helpers.
inline constexpr size_t kScreenBytes = kScreenWidth * kScreenHeight * 2;  // 153600

// Copies pixels (240 x 320 RGB565, 480 bytes a row) to the device.
using PresentRoutine = int (*)(uint32_t cxWidth, uint32_t cyHeight, int32_t cbxPitch, int32_t cbyPitch, uint32_t cBPP,
                               uint32_t ffFormat, const uint16_t* pixels);

struct GameDisplay {
  uint32_t cxWidth;
  uint32_t cyHeight;
  int32_t cbxPitch;
  int32_t cbyPitch;
  uint32_t cBPP;
  uint32_t ffFormat;
  ce::GXKeyList keys;
  uint32_t keyListMode;
  uint32_t isDramBuffer;
  uint16_t* backBuffer;
  uint16_t* savedScreen;
  PresentRoutine present;
  // Tick count taken right after the last paced present.
  uint32_t lastPresentTick;
};

// The device has one display, and every screen draws into its buffers.
extern GameDisplay Display;

void OpenGameDisplay(ce::HWND window);
void CloseGameDisplay();
void ReadDisplayProperties(GameDisplay* display, uint32_t keyListMode);
uint16_t* AllocBackBuffer(GameDisplay* display);
uint16_t* AllocSavedScreen(GameDisplay* display);
void FreeDisplayBuffers(GameDisplay* display);

// Presents the back buffer through the display's present routine.
int PresentBackBuffer();
