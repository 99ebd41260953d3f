// Painting of an ImageButton: background, frame, bevel, picture, custom paint.
#include "game/screens/controls/image_button.h"

namespace {

// Colours of the frame and the bevel.
constexpr ce::COLORREF kWhite = ce::RGB(255, 255, 255);
constexpr ce::COLORREF kBlack = ce::RGB(0, 0, 0);
constexpr ce::COLORREF kDarkGrey = ce::RGB(0x80, 0x80, 0x80);

void Line(ce::HDC dc, ce::COLORREF colour, int x0, int y0, int x1, int y1) {
  // Each line gets its own pen, which is deleted once the old pen is selected back.
  ce::HPEN pen = ce::CreatePen(ce::PS_SOLID, 1, colour);
  ce::HGDIOBJ old = ce::SelectObject(dc, pen);
  ce::MoveToEx(dc, x0, y0, nullptr);
  ce::LineTo(dc, x1, y1);
  ce::SelectObject(dc, old);
  ce::DeleteObject(pen);
}

void Outline(ce::HDC dc, ce::COLORREF colour, const ce::RECT& r) {
  ce::HPEN pen = ce::CreatePen(ce::PS_SOLID, 1, colour);
  ce::HGDIOBJ oldPen = ce::SelectObject(dc, pen);
  // The null brush draws only the outline and leaves the inside untouched.
  ce::HGDIOBJ oldBrush = ce::SelectObject(dc, ce::GetStockObject(ce::NULL_BRUSH));
  ce::Rectangle(dc, r.left, r.top, r.right, r.bottom);
  ce::SelectObject(dc, oldBrush);
  ce::SelectObject(dc, oldPen);
  ce::DeleteObject(pen);
}

// Raised: light top and left, dark bottom and right with a grey inner
// shadow. Sunk: a grey outline.
void Bevel(ce::HDC dc, const ce::RECT& r, bool pressed) {
  if (pressed) {
    Outline(dc, kDarkGrey, r);
    return;
  }
  // right and bottom are the last pixels inside the rectangle.
  const int right = r.right - 1;
  const int bottom = r.bottom - 1;
  Line(dc, kWhite, r.left, r.top, right, r.top);
  Line(dc, kWhite, r.left, r.top, r.left, bottom);
  // Ends at right + 1 because LineTo leaves out its end point.
  Line(dc, kBlack, r.left, bottom, right + 1, bottom);
  Line(dc, kBlack, right, r.top, right, bottom);
  Line(dc, kDarkGrey, r.left + 1, bottom - 1, right, bottom - 1);
  Line(dc, kDarkGrey, right - 1, r.top + 1, right - 1, bottom);
}

GdiBitmap* ShownPicture(const ImageButton* b, bool pressed) {
  if (b->pictureCount == 0) return nullptr;
  // Two-state buttons show the second picture while pressed, if there is one.
  if (b->style & kButtonTwoState) return b->pictures[pressed && b->pictureCount > 1 ? 1 : 0];
  // An out-of-range currentPicture falls back to the first picture.
  const int index = b->currentPicture >= 0 && b->currentPicture < b->pictureCount ? b->currentPicture : 0;
  return b->pictures[index];
}

}  // namespace

void PaintImageButton(ImageButton* b, ce::HDC dc) {
  const bool pressed = (b->state & kButtonPressed) != 0;
  ce::RECT area{};
  ce::GetClientRect(b->window, &area);
  // The unshrunk client rectangle is kept for centring the picture after the frame shrinks area.
  const ce::RECT whole = area;
  if (b->backBrush != nullptr) {
    ce::HBRUSH fill = pressed && b->pressedBackBrush != nullptr ? b->pressedBackBrush : b->backBrush;
    ce::FillRect(dc, &area, fill);
  }
  if ((b->style & kButtonNoFrame) == 0) {
    Outline(dc, kBlack, area);
    // The frame takes one pixel on each side before the bevel is drawn.
    ce::InflateRect(&area, -1, -1);
  }
  // Flat or disabled buttons get neither a bevel nor the press offset.
  const bool bevel = (b->style & (kButtonFlat | kButtonDisabled)) == 0;
  if (bevel) Bevel(dc, area, pressed);

  GdiBitmap* picture = ShownPicture(b, pressed);
  if (picture != nullptr && MeasureBitmap(picture)) {
    // A 20 by 10 picture in a 40 by 30 client lands at (10, 10), or at (11, 11) when pressed with
    // a bevel.
    int x = (whole.right - whole.left - picture->width) / 2;
    int y = (whole.bottom - whole.top - picture->height) / 2;
    if (pressed && bevel) {
      x += b->pressOffset;
      y += b->pressOffset;
    }
    // Pictures with a mask are drawn through it.
    if (picture->mask != nullptr)
      DrawMasked(picture, dc, x, y);
    else
      DrawBitmap(picture, dc, x, y);
  }
  if (b->customPaint != nullptr) b->customPaint(b->window, dc, b);
}
