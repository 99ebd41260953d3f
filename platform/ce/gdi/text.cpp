// Text through FreeType: every face maps to DejaVu Sans (bold from weight
// 600), drawn anti-aliased, turned by the font's escapement.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>
#include "platform/ce/gdi/gdi_internal.h"

namespace ce {
using namespace gdi;

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// The longest text drawn or measured in one call, as usual.
constexpr UINT kMaxText = 8192;
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A rendered glyph: bitmap size, offset from the pen (left) and height above the baseline (top),
// advance rounded to whole pixels, and row-major coverage of width * height bytes.
struct Glyph {
  int width = 0, height = 0, left = 0, top = 0, advance = 0;
  std::vector<uint8_t> coverage;
};

struct Face {
  FT_Face face = nullptr;
  // Each glyph is rendered once per pixel size and kept; entries are never removed.
  std::map<std::pair<int, char32_t>, Glyph> glyphs;  // (pixel size, char)
};

FT_Library Library() {
  // Initialised once; if FreeType fails, the library stays null for every later caller.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) l = nullptr;
    return l;
  }();
  return lib;
}

Face* LoadFace(bool bold) {
  // Index 0 is regular and index 1 is bold. tried allows one load attempt per weight, so a missing
  // file is reported once and that weight stays null after that.
  static Face faces[2];
  static bool tried[2] = {false, false};
  Face& f = faces[bold];
  if (!tried[bold]) {
    tried[bold] = true;
    if (!Library() || FT_New_Face(Library(), bold ? kBold : kRegular, 0, &f.face)) {
      std::fprintf(stderr, "teeline platform: cannot load font %s\n", bold ? kBold : kRegular);
      f.face = nullptr;
    }
  }
  return f.face ? &f : nullptr;
}

// The metrics of a font at its pixel size.
struct Metrics {
  Face* face = nullptr;
  int px = 0, ascent = 0, descent = 0;
  double angle = 0;  // radians, anticlockwise
};

Metrics MetricsOf(const LOGFONTW& lf) {
  Metrics m;
  m.face = LoadFace(lf.lfWeight >= 600);
  if (!m.face) return m;
  FT_Face f = m.face->face;
  // cell is the face's full height in ems. A positive lfHeight is a cell height: with ascender
  // 1900, descender -500 and 2048 units, cell is 1.171875, so lfHeight 14 gives px lround(11.95) =
  // 12. A negative lfHeight is the pixel size itself.
  double cell = double(f->ascender - f->descender) / f->units_per_EM;
  if (lf.lfHeight < 0)
    m.px = -lf.lfHeight;
  else if (lf.lfHeight > 0)
    m.px = int(std::lround(lf.lfHeight / cell));
  else
    m.px = 12;
  // Clamped to 1..400 pixels, which bounds the size of each rendered bitmap.
  if (m.px < 1) m.px = 1;
  if (m.px > 400) m.px = 400;
  // Rounded up so the line height covers the whole face: 1900 * 12 / 2048 = 11.13 gives ascent 12.
  m.ascent = int(std::ceil(double(f->ascender) * m.px / f->units_per_EM));
  m.descent = int(std::ceil(double(-f->descender) * m.px / f->units_per_EM));
  // Escapement is in tenths of a degree; % 3600 keeps it within one turn with its sign, and 900
  // becomes pi/2.
  m.angle = (lf.lfEscapement % 3600) * M_PI / 1800.0;
  return m;
}

const Glyph& GlyphOf(Metrics& m, char32_t c) {
  auto key = std::make_pair(m.px, c);
  auto it = m.face->glyphs.find(key);
  if (it != m.face->glyphs.end()) return it->second;
  Glyph g;
  FT_Face f = m.face->face;
  // The size is set on every miss because one FT_Face serves all sizes.
  FT_Set_Pixel_Sizes(f, 0, FT_UInt(m.px));
  // If loading fails, the glyph stays empty with zero advance and is cached as such, so the
  // failure is not retried.
  if (!FT_Load_Char(f, c, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL)) {
    FT_GlyphSlot s = f->glyph;
    g.width = int(s->bitmap.width);
    g.height = int(s->bitmap.rows);
    g.left = s->bitmap_left;
    g.top = s->bitmap_top;
    // The advance is 26.6 fixed point; adding 32 before the shift rounds to the nearest pixel: 736
    // (11.5) becomes 12.
    g.advance = int((s->advance.x + 32) >> 6);
    g.coverage.resize(size_t(g.width) * g.height);
    // Rows are copied through the bitmap's pitch, which can differ from its width.
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) g.coverage[size_t(y) * g.width + x] = s->bitmap.buffer[y * s->bitmap.pitch + x];
  }
  // The returned reference stays valid after later insertions, since std::map does not move its
  // nodes.
  return m.face->glyphs.emplace(key, std::move(g)).first->second;
}

const LOGFONTW& FontOf(const DC& dc) {
  // Used when the DC has no font: a 12-pixel regular face.
  static LOGFONTW fallback = [] {
    LOGFONTW lf{};
    lf.lfHeight = -12;
    return lf;
  }();
  Font* f = As<Font>(dc.font, Kind::Font);
  return f ? f->lf : fallback;
}

int Advance(Metrics& m, LPCWSTR text, int count) {
  int w = 0;
  // Without a face, every character measures zero.
  for (int i = 0; i < count; ++i) w += m.face ? GlyphOf(m, text[i]).advance : 0;
  return w;
}

// Where a text line lands: its reference point (target pixels) and the
// baseline and downward directions, turned by the escapement.
struct Placement {
  // The reference point in target pixels, with the DC origin already added.
  double ox, oy;
  double dx, dy;  // along the baseline
  double nx, ny;  // from the line's top downwards
};

// Calls `fn(px, py, iu, iv)` for each target pixel whose centre falls in the
// upright rectangle (u0, v0, w, h) of the line, clipped to the DC and `clip`.
template <class Fn>
void ForEachPixel(DC& dc, const Placement& p, double u0, double v0, int w, int h, const RECT* clip, Fn fn) {
  if (w <= 0 || h <= 0) return;
  // The rectangle's four corners, with u along the baseline and v downwards.
  double us[4] = {u0, u0 + w, u0, u0 + w}, vs[4] = {v0, v0, v0 + h, v0 + h};
  double minx = 1e18, miny = 1e18, maxx = -1e18, maxy = -1e18;
  for (int k = 0; k < 4; ++k) {
    double px = p.ox + us[k] * p.dx + vs[k] * p.nx, py = p.oy + us[k] * p.dy + vs[k] * p.ny;
    minx = std::min(minx, px);
    maxx = std::max(maxx, px);
    miny = std::min(miny, py);
    maxy = std::max(maxy, py);
  }
  constexpr double kFar = 1 << 24;
  // Boxes beyond 2^24 pixels are skipped so the int conversions below stay in range.
  if (minx < -kFar || miny < -kFar || maxx > kFar || maxy > kFar) return;
  RECT box{int(std::floor(minx)), int(std::floor(miny)), int(std::ceil(maxx)), int(std::ceil(maxy))};
  if (clip) {
    RECT c = *clip;
    // clip is given in DC coordinates and is shifted into target pixels like the text.
    OffsetRect(&c, dc.originX, dc.originY);
    if (!IntersectRect(&box, &box, &c)) return;
  }
  if (!ClipToDC(dc, &box)) return;
  for (int py = box.top; py < box.bottom; ++py)
    for (int px = box.left; px < box.right; ++px) {
      // The inverse of the placement: the pixel centre relative to the origin is projected onto
      // both unit directions. At angle 0 with ox 10, pixel 12 gives rx 2.5 and iu floor(2.5 - u0).
      double rx = px + 0.5 - p.ox, ry = py + 0.5 - p.oy;
      int iu = int(std::floor(rx * p.dx + ry * p.dy - u0));
      int iv = int(std::floor(rx * p.nx + ry * p.ny - v0));
      if (iu >= 0 && iv >= 0 && iu < w && iv < h) fn(px, py, iu, iv);
    }
}

// Draws one line of text with its top-left at (x, y): the background cell
// when opaque, then each glyph's coverage blended in the text colour.
void DrawLine(DC& dc, int x, int y, LPCWSTR text, int count, const RECT* clip, const int* dx) {
  Metrics m = MetricsOf(FontOf(dc));
  if (!m.face || count <= 0) return;
  // For angle a, the baseline runs (cos a, -sin a), since y grows downwards, and "down" runs (sin
  // a, cos a).
  Placement p{double(x + dc.originX), double(y + dc.originY), std::cos(m.angle),
              -std::sin(m.angle),     std::sin(m.angle),      std::cos(m.angle)};
  int width = 0;
  // With dx, the caller's spacing replaces the glyph advances, for the background width as well as
  // the pen.
  for (int i = 0; i < count; ++i) width += dx ? dx[i] : GlyphOf(m, text[i]).advance;
  Bitmap& target = *dc.target;
  // The opaque cell covers width by ascent+descent and is drawn before the glyphs, so the glyphs
  // blend over it.
  if (dc.bkMode == OPAQUE) {
    uint32_t bk = ColorToNative(target, dc.bkColor, &dc);
    ForEachPixel(dc, p, 0, 0, width, m.ascent + m.descent, clip,
                 [&](int px, int py, int, int) { SetNative(target, px, py, bk); });
  }
  int pen = 0;
  for (int i = 0; i < count; ++i) {
    const Glyph& g = GlyphOf(m, text[i]);
    // The glyph box starts at pen+left across and ascent-top down: with ascent 12 and top 9, it
    // starts 3 rows below the line's top.
    ForEachPixel(dc, p, pen + g.left, m.ascent - g.top, g.width, g.height, clip, [&](int px, int py, int iu, int iv) {
      BlendPixel(target, px, py, dc.textColor, g.coverage[size_t(iv) * g.width + iu], &dc);
    });
    pen += dx ? dx[i] : g.advance;
  }
  TouchTarget(dc);
}
}  // namespace

BOOL GetTextMetricsW(HDC hdc, TEXTMETRICW* tm) {
  DC* dc = AsDC(hdc);
  if (!dc || !tm) return FALSE;
  Metrics m = MetricsOf(FontOf(*dc));
  *tm = TEXTMETRICW{};
  tm->tmAscent = m.ascent;
  tm->tmDescent = m.descent;
  tm->tmHeight = m.ascent + m.descent;
  tm->tmWeight = FontOf(*dc).lfWeight;
  if (m.face) {
    // The average width is the advance of 'x' and the maximum that of 'W'; without a face, both
    // stay 0.
    tm->tmAveCharWidth = GlyphOf(m, u'x').advance;
    tm->tmMaxCharWidth = GlyphOf(m, u'W').advance;
  }
  return TRUE;
}

BOOL GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, SIZE* size) {
  DC* dc = AsDC(hdc);
  // A count of 0 with null text is accepted and gives width 0 with the line height.
  if (!dc || !size || (count > 0 && !text) || count < 0 || count > int(kMaxText)) return FALSE;
  Metrics m = MetricsOf(FontOf(*dc));
  size->cx = Advance(m, text, count);
  size->cy = m.ascent + m.descent;
  return TRUE;
}

BOOL ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* rc, LPCWSTR text, UINT count, const int* dx) {
  DC* dc = AsDC(hdc);
  if (!dc || !dc->target || count > kMaxText) return FALSE;
  // ETO_OPAQUE fills rc with the background even when there is no text.
  if ((options & ETO_OPAQUE) && rc) {
    RECT r = *rc;
    OffsetRect(&r, dc->originX, dc->originY);
    if (ClipToDC(*dc, &r)) FillTarget(*dc, r, dc->bkColor);
  }
  // rc clips the glyphs only with ETO_CLIPPED.
  if (text && count) DrawLine(*dc, x, y, text, int(count), (options & ETO_CLIPPED) ? rc : nullptr, dx);
  return TRUE;
}

int DrawTextW(HDC hdc, LPCWSTR text, int count, RECT* rc, UINT format) {
  DC* dc = AsDC(hdc);
  if (!dc || !text || !rc) return 0;
  // A negative count means the text ends at its first NUL.
  if (count < 0) {
    count = 0;
    while (text[count]) ++count;
  }
  if (count > int(kMaxText)) return 0;
  Metrics m = MetricsOf(FontOf(*dc));
  int lineH = m.ascent + m.descent;
  int boxW = rc->right - rc->left;
  // Split into lines: at line feeds (unless single-line) and, with word
  // breaking, where the next word would pass the rectangle's right edge.
  std::vector<std::pair<int, int>> lines;  // start, length
  int start = 0;
  auto flush = [&](int end) {
    int e = end;
    while (e > start && (text[e - 1] == u'\r')) --e;
    lines.emplace_back(start, e - start);
  };
  // The pass at i == count flushes the last line, so empty text still yields one empty line and a
  // height of lineH.
  for (int i = 0; i <= count; ++i) {
    bool end = i == count;
    if (!end && text[i] == u'\n' && !(format & DT_SINGLELINE)) {
      flush(i);
      start = i + 1;
      continue;
    }
    if (end) {
      flush(i);
      break;
    }
    // Breaks at a space when the text from the line's start through the next word is wider than
    // the box, and the space is dropped. For a box of 40 and "ab cd" at 10 pixels a character, the
    // space at 2 sees width 50 and splits into "ab" and "cd".
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && text[i] == u' ' && m.face) {
      // Look at the word after this space.
      int j = i + 1;
      while (j < count && text[j] != u' ' && text[j] != u'\n') ++j;
      // i > start stops a leading space from making an empty line; a single word wider than the
      // box is never split.
      if (Advance(m, text + start, j - start) > boxW && i > start) {
        flush(i);
        start = i + 1;
      }
    }
  }
  int total = lineH * int(lines.size());
  int maxW = 0;
  for (auto& l : lines) maxW = std::max(maxW, Advance(m, text + l.first, l.second));
  // DT_CALCRECT only resizes rc to the widest line and total height, and nothing is drawn.
  if (format & DT_CALCRECT) {
    rc->right = rc->left + maxW;
    rc->bottom = rc->top + total;
    return total;
  }
  int top = rc->top;
  // Vertical placement applies only to a single line: rc 0..30 with lineH 14 and DT_VCENTER gives
  // a top of 8.
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER)
      top = rc->top + (rc->bottom - rc->top - lineH) / 2;
    else if (format & DT_BOTTOM)
      top = rc->bottom - lineH;
  }
  const RECT* clip = (format & DT_NOCLIP) ? nullptr : rc;
  for (auto& l : lines) {
    int w = Advance(m, text + l.first, l.second);
    int left = rc->left;
    if (format & DT_CENTER)
      left = rc->left + (boxW - w) / 2;
    else if (format & DT_RIGHT)
      left = rc->right - w;
    // Turned lines are drawn without the rectangle's clip.
    if (m.angle != 0) clip = nullptr;
    DrawLine(*dc, left, top, text + l.first, l.second, clip, nullptr);
    top += lineH;
  }
  // The return is the full height of the laid-out lines.
  return total;
}

}  // namespace ce
