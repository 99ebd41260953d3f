/*
 * Loads a GDI bitmap into a GdiBitmap from resources, in-memory bitmap files, a ".lle" picture or
 * rendered text, and draws it. Every loader hands its new handles to Take, which first releases
 * and zeroes whatever the struct held and then measures the image. The struct therefore owns those
 * handles whether or not the load succeeds. Drawing goes through MakeDcs, which selects the bitmap
 * and mask into memory DCs once and keeps the displaced objects so that ReleaseBitmap can select
 * them back.
 */
#include "game/media/picture/gdi_bitmap.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/media/picture/windows_bitmap.h"
#include "platform/ce/resource.h"
#include "platform/ce/text.h"

namespace {

// The decoded view points into `bytes`; the DIB section holds its own copy of the pixels, and the
// pixel pointer is not kept.
ce::HBITMAP FromFile(const uint8_t* bytes, size_t size) {
  WindowsBitmap bmp;
  void* bits = nullptr;
  return DecodeWindowsBitmap(bytes, size, &bmp) ? CreateBitmapFromDecoded(bmp, &bits) : nullptr;
}

// Each step yields null when the one before failed, so a resource that is missing or cannot be
// loaded or locked gives a null bitmap.
ce::HBITMAP FromResource(const char16_t* name) {
  ce::HRSRC r = ce::FindResourceW(nullptr, name, u"BITMAP");
  ce::HGLOBAL g = r ? ce::LoadResource(nullptr, r) : nullptr;
  const void* bytes = g ? ce::LockResource(g) : nullptr;
  return bytes ? FromFile(static_cast<const uint8_t*>(bytes), ce::SizeofResource(nullptr, r)) : nullptr;
}

// Makes the memory DCs on first draw.
bool MakeDcs(GdiBitmap* b) {
  if (b->dcsMade) return true;
  if (!b->bitmap || !MeasureBitmap(b)) return false;
  b->dc = ce::CreateCompatibleDC(nullptr);
  if (!b->dc) return false;
  b->oldBitmap = ce::SelectObject(b->dc, b->bitmap);
  if (b->mask) {
    b->maskDc = ce::CreateCompatibleDC(nullptr);
    // When the mask DC cannot be made, maskDc stays null while dcsMade still becomes true, and
    // DrawMasked then copies the image plainly.
    if (b->maskDc) b->oldMask = ce::SelectObject(b->maskDc, b->mask);
  }
  b->dcsMade = true;
  return true;
}

// Takes the new image and mask, releasing what was held; false (and
// nothing held) when the image is missing or cannot be measured.
bool Take(GdiBitmap* b, ce::HBITMAP image, ce::HBITMAP mask) {
  // Releasing zeroes the struct, including the cached width and height, so MeasureBitmap reads the
  // new image instead of returning the old size.
  ReleaseBitmap(b);
  b->bitmap = image;
  b->mask = mask;
  if (!image || !MeasureBitmap(b)) {
    // The handles already belong to `b`, so this second release deletes the image and mask that
    // were handed in.
    ReleaseBitmap(b);
    return false;
  }
  return true;
}

}  // namespace

bool MeasureBitmap(GdiBitmap* b) {
  if (b->width && b->height) return true;
  ce::BITMAP bm{};
  // Sizes above 0xFFFF are refused because they are kept in 16-bit fields.
  if (!b->bitmap || ce::GetObjectW(b->bitmap, sizeof bm, &bm) != static_cast<int>(sizeof bm) || bm.bmWidth <= 0 ||
      bm.bmHeight <= 0 || bm.bmWidth > 0xFFFF || bm.bmHeight > 0xFFFF)
    return false;
  b->width = static_cast<uint16_t>(bm.bmWidth);
  b->height = static_cast<uint16_t>(bm.bmHeight);
  return true;
}

bool LoadBitmapResources(GdiBitmap* b, const char16_t* image, const char16_t* mask) {
  ce::HBITMAP m = mask ? FromResource(mask) : nullptr;
  if (mask && !m) {
    ReleaseBitmap(b);
    return false;
  }
  return Take(b, FromResource(image), m);
}

bool LoadPictureBitmap(GdiBitmap* b, const Picture* picture, uint16_t background) {
  if (picture == nullptr) {
    ReleaseBitmap(b);
    return false;
  }
  // Drawn as the screens draw it, then widened to 24 bits; a picture larger
  // than the screen keeps its top-left screenful.
  const int width = std::min(PictureWidth(picture), kScreenWidth);
  const int height = std::min(PictureHeight(picture), kScreenHeight);
  if (width <= 0 || height <= 0) {
    ReleaseBitmap(b);
    return false;
  }
  // Rows are a full screen wide, so pixels are indexed with kScreenWidth below, and transparent
  // pixels keep `background`.
  std::vector<uint16_t> screen(kScreenPixels, background);
  DrawPicture(screen.data(), 0, 0, picture);
  ce::BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(ce::BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = ce::BI_RGB;
  void* bits = nullptr;
  ce::HBITMAP image = ce::CreateDIBSection(nullptr, &info, ce::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (image != nullptr && bits == nullptr) {
    ce::DeleteObject(image);
    image = nullptr;
  }
  if (image != nullptr) {
    // Rows of a 24-bit DIB are padded to 4 bytes: width 5 needs 15 bytes and is stored in 16.
    const int stride = (width * 3 + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
      uint8_t* row = static_cast<uint8_t*>(bits) + static_cast<size_t>(y) * stride;
      for (int x = 0; x < width; ++x) {
        const PixelChannels c = SplitPixel(screen[y * kScreenWidth + x]);
        // Channels are stretched to 0-255: blue 31 becomes 255 and 16 becomes 131; green 63
        // becomes 255 and 32 becomes 129.
        row[3 * x] = static_cast<uint8_t>(c.b * 255 / 31);
        row[3 * x + 1] = static_cast<uint8_t>(c.g * 255 / 63);
        row[3 * x + 2] = static_cast<uint8_t>(c.r * 255 / 31);
      }
    }
  }
  return Take(b, image, nullptr);
}

bool LoadBitmapFiles(GdiBitmap* b, const uint8_t* image, size_t imageSize, const uint8_t* mask, size_t maskSize) {
  ce::HBITMAP m = mask ? FromFile(mask, maskSize) : nullptr;
  if (mask && !m) {
    ReleaseBitmap(b);
    return false;
  }
  return Take(b, FromFile(image, imageSize), m);
}

bool CreateEmptyBitmap(GdiBitmap* b, ce::HDC reference, int width, int height) {
  return Take(b, width > 0 && height > 0 ? ce::CreateCompatibleBitmap(reference, width, height) : nullptr, nullptr);
}

bool RenderTextBitmap(GdiBitmap* b, ce::HDC reference, ce::HFONT font, const char16_t* text, ce::COLORREF textColour,
                      ce::COLORREF background) {
  ReleaseBitmap(b);
  if (!text) return false;
  const int length = static_cast<int>(ce::StrLenW(text));
  ce::HDC dc = ce::CreateCompatibleDC(reference);
  if (!dc) return false;
  // The font is selected into the temporary DC so the extent is measured in it; empty text gives a
  // zero extent and no bitmap.
  ce::HGDIOBJ oldFont = font ? ce::SelectObject(dc, font) : nullptr;
  ce::SIZE extent{};
  bool ok = ce::GetTextExtentPoint32W(dc, text, length, &extent) && extent.cx > 0 && extent.cy > 0;
  // The bitmap is made against `reference` rather than the memory DC, whose default selected
  // bitmap is monochrome.
  ce::HBITMAP bitmap = ok ? ce::CreateCompatibleBitmap(reference, extent.cx, extent.cy) : nullptr;
  if (bitmap) {
    ce::HGDIOBJ old = ce::SelectObject(dc, bitmap);
    ce::RECT all{0, 0, extent.cx, extent.cy};
    ce::HBRUSH brush = ce::CreateSolidBrush(background);
    ce::FillRect(dc, &all, brush);
    ce::DeleteObject(brush);
    ce::SetTextColor(dc, textColour);
    ce::SetBkMode(dc, ce::TRANSPARENT);
    ce::ExtTextOutW(dc, 0, 0, 0, nullptr, text, static_cast<ce::UINT>(length), nullptr);
    ce::SelectObject(dc, old);
  }
  if (oldFont) ce::SelectObject(dc, oldFont);
  ce::DeleteDC(dc);
  return Take(b, bitmap, nullptr);
}

void DrawBitmap(GdiBitmap* b, ce::HDC target, int x, int y) {
  if (!MakeDcs(b)) return;
  ce::BitBlt(target, x, y, b->width, b->height, b->dc, 0, 0, ce::SRCCOPY);
}

void DrawBitmapPart(GdiBitmap* b, ce::HDC target, const ce::RECT& dest, int sourceX, int sourceY, ce::DWORD rop) {
  if (!MakeDcs(b)) return;
  ce::BitBlt(target, dest.left, dest.top, dest.right - dest.left, dest.bottom - dest.top, b->dc, sourceX, sourceY, rop);
}

void DrawMasked(GdiBitmap* b, ce::HDC target, int x, int y) {
  if (!MakeDcs(b)) return;
  if (!b->maskDc) {
    DrawBitmap(b, target, x, y);
    return;
  }
  // Black mask pixels clear the target for the OR to paint; white ones keep the target, which the
  // OR leaves unchanged only where the image is black.
  ce::BitBlt(target, x, y, b->width, b->height, b->maskDc, 0, 0, ce::SRCAND);
  ce::BitBlt(target, x, y, b->width, b->height, b->dc, 0, 0, ce::SRCPAINT);
}

void ReleaseBitmap(GdiBitmap* b) {
  // Old objects are selected back before each DC is deleted, and the DCs go before the bitmaps, so
  // no bitmap is deleted while selected.
  if (b->maskDc) {
    if (b->oldMask) ce::SelectObject(b->maskDc, b->oldMask);
    ce::DeleteDC(b->maskDc);
  }
  if (b->dc) {
    if (b->oldBitmap) ce::SelectObject(b->dc, b->oldBitmap);
    ce::DeleteDC(b->dc);
  }
  if (b->mask) ce::DeleteObject(b->mask);
  if (b->bitmap) ce::DeleteObject(b->bitmap);
  std::memset(static_cast<void*>(b), 0, sizeof *b);
}
