// GdiTextStyle: text drawn through the platform's fonts where the platform
// draws (the swing control, the golf screen's overlays, the in-game menu's
// labels): "Tahoma" for rotated and "Arial" for upright text, in two sizes,
// centred on a point, optionally with a one-pixel shadow.
#pragma once

#include "platform/ce/gdi/gdi.h"

struct GdiTextStyle {
  int targetWidth, targetHeight;  // for rotated placement
  bool rotated;
  ce::HFONT smallRotated, smallUpright, largeRotated, largeUpright;
  ce::HFONT current;
  bool measureOnly;
  ce::RECT measured;              // the box of the last text, in measure-only mode
  int shadowWidth, shadowHeight;  // extra size counted for shadowed texts measured
};

// Drawing driven by an argument block.
struct TextArgs {
  int x, y;
  const char16_t* text;
  ce::COLORREF colour;
  bool shadow;
};

// A bold font of `height` pixels turned by the orientation code: 0 upright,
// 5 270 degrees, 3 180 degrees, 6 90 degrees.
ce::HFONT CreateOrientedFont(const char16_t* face, int height, int weight, int orientation);

// The four fonts of heights 14 x size and 28 x size (truncated).
void CreateTextFonts(GdiTextStyle* style, float size);
void SelectTextFont(GdiTextStyle* style, bool rotated, bool large);
// Upright: the text's top at y and its centre at x. Rotated: the same about
// (rotatedX, rotatedY), a negative rotatedX counting from the target width.
// With `shadow` the text is first drawn in black one pixel down and right
// (rotated: right and up).
void DrawCentredText(GdiTextStyle* style, ce::HDC dc, int x, int y, int rotatedX, int rotatedY, const char16_t* text,
                     ce::COLORREF colour, bool shadow);
// In measure-only mode nothing is drawn; the box is stored in `measured`.
void DrawTextArgs(GdiTextStyle* style, ce::HDC dc, const TextArgs& args);
void DestroyTextFonts(GdiTextStyle* style);
