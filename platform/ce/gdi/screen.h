// The emulated handheld screen: one 240 x 320 RGB565 frame, rows of 240
// pixels. The direct display and window drawing both write it; a backend
// shows it (with the shell bars over it) whenever something was presented.
#pragma once
#include <cstdint>
#include "platform/ce/gdi/gdi.h"

namespace ce::screen {

constexpr int kWidth = 240;
constexpr int kHeight = 320;
constexpr int kPixels = kWidth * kHeight;

uint16_t* Pixels();

// Drawing marks the screen changed; the window layer hands a changed screen
// to the backend when the program next looks for messages.
void MarkChanged();
bool TakeChanged();

// Painted over the frame when the picture is composed for showing: the
// shell's task bar and input-panel button while they are shown.
using OverlayPainter = void (*)(uint16_t* picture);
void SetOverlayPainter(OverlayPainter painter);

// The picture as the user sees it: the frame with the overlay on top.
void Compose(uint16_t* out);

// A DC drawing onto the screen with its origin at (x, y) and clipped to
// `clip` (screen coordinates). Released with DeleteDC.
HDC CreateScreenDC(int x, int y, const RECT& clip);

// A DC drawing into a caller's 240 x 320 RGB565 buffer (the composed
// picture); released with DeleteBufferDC.
HDC CreateBufferDC(uint16_t* pixels);
void DeleteBufferDC(HDC dc);

}  // namespace ce::screen
