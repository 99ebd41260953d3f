/*
 * Makes four bold GDI fonts per style, lets the caller pick one, and draws or measures text
 * centred on a point with it. DrawCentredText selects the current font into the DC only for the
 * call and measures the string. It then places the text upright or turned 270 degrees, and either
 * stores the box or draws an optional black shadow and then the text. The style holds the four
 * handles until DestroyTextFonts deletes them, and CreateTextFonts must run before a font can be
 * selected.
 */
#include "game/media/font/gdi_text_style.h"

#include "platform/ce/text.h"

namespace {

// Maps the orientation code to a GDI escapement in tenths of a degree, so 5 gives 2700, that is
// 270 degrees; any other code is upright.
ce::LONG Escapement(int orientation) {
  switch (orientation) {
    case 5:
      return 2700;
    case 3:
      return 1800;
    case 6:
      return 900;
    default:
      return 0;
  }
}

// The text's upright box (width, height) in the current font.
ce::RECT Measure(ce::HDC dc, const char16_t* text) {
  ce::RECT r{0, 0, 0, 0};
  // DT_CALCRECT only measures: the rect starts at 0,0 and comes back with right and bottom set to
  // the single-line width and height, with nothing drawn.
  ce::DrawTextW(dc, text, -1, &r, ce::DT_CALCRECT | ce::DT_SINGLELINE | ce::DT_NOPREFIX);
  return r;
}

void Put(ce::HDC dc, int x, int y, const char16_t* text, ce::COLORREF colour) {
  ce::SetTextColor(dc, colour);
  ce::ExtTextOutW(dc, x, y, 0, nullptr, text, static_cast<ce::UINT>(ce::StrLenW(text)), nullptr);
}

}  // namespace

ce::HFONT CreateOrientedFont(const char16_t* face, int height, int weight, int orientation) {
  ce::LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfEscapement = lf.lfOrientation = Escapement(orientation);
  lf.lfCharSet = ce::DEFAULT_CHARSET;
  lf.lfQuality = ce::ANTIALIASED_QUALITY;
  ce::StrCopyW(lf.lfFaceName, ce::LF_FACESIZE, face);
  return ce::CreateFontIndirectW(&lf);
}

void CreateTextFonts(GdiTextStyle* style, float size) {
  // Heights are truncated: a size of 1.5 gives 21 and 42 pixels.
  const int small = static_cast<int>(14 * size), large = static_cast<int>(28 * size);
  style->smallRotated = CreateOrientedFont(u"Tahoma", small, ce::FW_BOLD, 5);
  style->smallUpright = CreateOrientedFont(u"Arial", small, ce::FW_BOLD, 0);
  style->largeRotated = CreateOrientedFont(u"Tahoma", large, ce::FW_BOLD, 5);
  style->largeUpright = CreateOrientedFont(u"Arial", large, ce::FW_BOLD, 0);
  style->current = style->smallUpright;
}

void SelectTextFont(GdiTextStyle* style, bool rotated, bool large) {
  style->rotated = rotated;
  style->current = rotated ? (large ? style->largeRotated : style->smallRotated)
                           : (large ? style->largeUpright : style->smallUpright);
}

void DrawCentredText(GdiTextStyle* style, ce::HDC dc, int x, int y, int rotatedX, int rotatedY, const char16_t* text,
                     ce::COLORREF colour, bool shadow) {
  if (!dc || !text) return;
  // The DC's previous font is put back at the end; with no current font the DC's own font is used.
  ce::HGDIOBJ oldFont = style->current ? ce::SelectObject(dc, style->current) : nullptr;
  const ce::RECT box = Measure(dc, text);
  const int w = box.right - box.left, h = box.bottom - box.top;
  int px, py, sx, sy;
  if (style->rotated) {
    // Turned 270 degrees the text runs downwards from its reference point,
    // so it is centred along y; its glyph tops face right.
    px = rotatedX < 0 ? style->targetWidth + rotatedX : rotatedX;
    // Example: with w 80 and rotatedY 100, py is 60 and the text covers y 60 to 140; rotatedX -20
    // on a target width of 240 gives px 220.
    py = rotatedY - w / 2;
    sx = 1, sy = -1;
  } else {
    px = x - w / 2;
    py = y;
    sx = 1, sy = 1;
  }
  if (style->measureOnly) {
    style->measured = style->rotated ? ce::RECT{px - h, py, px, py + w} : ce::RECT{px, py, px + w, py + h};
    if (shadow) {
      style->shadowWidth += 1;
      style->shadowHeight += 1;
    }
  } else {
    // Transparent mode stops the second pass from painting a background box over the shadow; mode
    // and colour are restored afterwards.
    const int oldMode = ce::SetBkMode(dc, ce::TRANSPARENT);
    const ce::COLORREF oldColour = ce::GetTextColor(dc);
    if (shadow) Put(dc, px + sx, py + sy, text, ce::RGB(0, 0, 0));
    Put(dc, px, py, text, colour);
    ce::SetTextColor(dc, oldColour);
    ce::SetBkMode(dc, oldMode);
  }
  if (oldFont) ce::SelectObject(dc, oldFont);
}

// The same x and y serve both placements, so when the style is rotated a negative x counts from
// the target width.
void DrawTextArgs(GdiTextStyle* style, ce::HDC dc, const TextArgs& args) {
  DrawCentredText(style, dc, args.x, args.y, args.x, args.y, args.text, args.colour, args.shadow);
}

void DestroyTextFonts(GdiTextStyle* style) {
  // Handles are nulled after deletion, and so is current because it pointed at one of them, so a
  // second call deletes nothing.
  for (ce::HFONT* f : {&style->smallRotated, &style->smallUpright, &style->largeRotated, &style->largeUpright}) {
    if (*f) ce::DeleteObject(*f);
    *f = nullptr;
  }
  style->current = nullptr;
}
