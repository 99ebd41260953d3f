// What the custom control classes share between their windows: the
// button's parent hook and the swing panel's procedure slot and pictures.
#pragma once

#include <cstdint>

#include "game/media/picture/gdi_bitmap.h"
#include "platform/ce/window/window.h"

struct ControlClasses {
  // Bit value 1: every button asks its parent first (see kButtonHookPress).
  uint32_t buttonHookFlags;
  // The swing input's window procedure; until it is plugged in the window
  // only validates its paints.
  ce::WNDPROC swingProc;
  // The four pictures taken from image list 99 when the swing class is
  // registered (null where the list has none).
  GdiBitmap* swingPictures[4];
};

// A window class is registered once for the program, so its state is too.
extern ControlClasses Controls;
