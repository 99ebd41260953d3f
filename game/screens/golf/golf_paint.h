// Small drawing helpers of the golf screen: boxes, lines and text in the
// game's bitmap font, clipped to the 240 x 320 back buffer.
#pragma once

#include <cstddef>
#include <cstdint>

void FillBox(uint16_t* dest, int left, int top, int right, int bottom, uint16_t colour);
// Half-darkens what is under the box (banners over the view).
void ShadeBox(uint16_t* dest, int left, int top, int right, int bottom);
void FrameBox(uint16_t* dest, int left, int top, int right, int bottom, uint16_t colour);
void PlotLine(uint16_t* dest, int x0, int y0, int x1, int y1, uint16_t colour);
// A closing cross: a framed box with an X.
void DrawCross(uint16_t* dest, int left, int top, int right, int bottom);
// Text in the default font with its left end and top at (x, y); returns
// the x after it.
int Text(uint16_t* dest, int x, int y, uint16_t colour, const char* text);
void TextCentred(uint16_t* dest, int centreX, int y, uint16_t colour, const char* text);
int TextWidth(const char* text);
// A small ".raw" picture (u16 width and height, then the pixels) with its
// top left at (x, y); rows and columns off the buffer or past the bytes
// held are left out.
void DrawRawAt(uint16_t* dest, int x, int y, const uint8_t* raw, size_t bytes);
