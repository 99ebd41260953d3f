// Painters of the controls: buttons with their pressed looks, check boxes,
// text labels, plain panels, menu items and the lie badges; and the table
// that sends each definition line to its painter.

#include <algorithm>
#include <cmath>

#include "tools/asset/art.h"

namespace asset {

Bytes EncodePicture(const std::string& name, const Image& img) {
  // Only names longer than four characters that end in ".raw" go to EncodeRaw; every other name,
  // ".raw" alone included, goes to EncodeLle.
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".raw") == 0 ? EncodeRaw(img) : EncodeLle(img);
}

Image ButtonFace(ArtContext& ctx, int w, int h, const std::string& scheme, bool pressed, double radius) {
  const Palette& p = ctx.palette;
  std::string s = pressed ? "pressed" : scheme;
  Image img(w, h);
  // Colour keys are the scheme name plus a suffix: scheme "go" reads go_top, go_bottom and
  // go_edge, and a pressed face reads the "pressed" set instead.
  Rgba top = p[s + "_top"], bottom = p[s + "_bottom"], edge = p[s + "_edge"];
  FillRoundRect(img, 0, 0, w, h, radius, edge, edge);
  if (pressed) {
    // Sunk: darker at the top, as if lit from above into a hollow.
    FillRoundRect(img, 1, 1, w - 2, h - 2, radius - 1, bottom, top);
    FillRect(img, 2, 1, w - 4, 1, Shade(bottom, 0.8));
  } else {
    FillRoundRect(img, 1, 1, w - 2, h - 2, radius - 1, top, bottom);
    // The highlight line runs between the corners, mixed 60% toward white.
    FillRect(img, static_cast<int>(radius), 1, w - 2 * static_cast<int>(radius), 1,
             Mix(top, {255, 255, 255, 255}, 0.6));
  }
  return img;
}

// Label and icon laid out side by side, centred, in the face's inner box.
static void ButtonContent(ArtContext& ctx, Image& img, const Def& d, bool pressed) {
  const Palette& p = ctx.palette;
  std::string scheme = pressed ? "pressed" : d.Opt("scheme", "go");
  Rgba ink = p[scheme + "_text"];
  // A pressed face shifts its content one pixel down and right and draws no shadow; otherwise each
  // item's shadow goes at +1, +1 before the ink.
  int off = pressed ? 1 : 0;
  std::string label = d.Opt("label"), icon = d.Opt("icon");
  int w = img.width, h = img.height;
  double size = d.Num("font", std::min(h * 0.56, 12.0));
  double xs = d.Num("narrow", 1.0);
  // The icon box is min(h - 6, "iconsize"), or 0 when there is no icon.
  int iconBox = icon.empty() ? 0 : static_cast<int>(std::min<double>(h - 6, d.Num("iconsize", h - 6)));
  if (label.empty()) {
    double ix = (w - iconBox) / 2.0 + off, iy = (h - iconBox) / 2.0 + off;
    if (!pressed) DrawIcon(img, icon, ix + 1, iy + 1, iconBox, iconBox, p[scheme + "_shadow"]);
    DrawIcon(img, icon, ix, iy, iconBox, iconBox, ink);
    return;
  }
  Typeface& face = *ctx.bold;
  face.SetSize(size, xs);
  if (d.Opt("layout") == "stack") {
    // Square buttons: the icon above, the label along the bottom.
    while (face.Width(label) > w - 4 && size > 6) face.SetSize(size -= 0.5, xs);
    int lh = static_cast<int>(std::lround(size * 0.73));
    int box = std::max(6, h - lh - 10);
    double ix = (w - box) / 2.0 + off, iy = 3.0 + off;
    if (!pressed) DrawIcon(img, icon, ix + 1, iy + 1, box, box, p[scheme + "_shadow"]);
    DrawIcon(img, icon, ix, iy, box, box, ink);
    int tx = (w - face.Width(label)) / 2 + off, baseline = h - 4 + off;
    if (!pressed) face.Draw(img, tx + 1, baseline + 1, label, p[scheme + "_shadow"]);
    face.Draw(img, tx, baseline, label, ink);
    return;
  }
  int gap = iconBox ? 3 : 0;
  while (face.Width(label) + iconBox + gap > w - 6 && size > 7) face.SetSize(size -= 0.5, xs);
  int tw = face.Width(label);
  int x0 = (w - (tw + iconBox + gap)) / 2 + off;
  if (iconBox) {
    double iy = (h - iconBox) / 2.0 + off;
    if (!pressed) DrawIcon(img, icon, x0 + 1, iy + 1, iconBox, iconBox, p[scheme + "_shadow"]);
    DrawIcon(img, icon, x0, iy, iconBox, iconBox, ink);
  }
  int tx = x0 + iconBox + gap;
  // The baseline centres the cap height in the face: for h = 24 and size 12, (24 + 9) / 2 = 16.
  int baseline = (h + static_cast<int>(std::lround(size * 0.73))) / 2 + off;
  if (!pressed) face.Draw(img, tx + 1, baseline + 1, label, p[scheme + "_shadow"]);
  face.Draw(img, tx, baseline, label, ink);
}

static bool Size(const Def& d, int* w, int* h, std::string* error) {
  // On failure the error names the definition's location and the required WxH form.
  if (ParseSize(d.Opt("size"), w, h)) return true;
  *error = d.where + ": needs size=WxH";
  return false;
}

static bool Names(const Def& d, size_t lo, size_t hi, std::string* error) {
  // Both bounds are inclusive.
  if (d.names.size() >= lo && d.names.size() <= hi) return true;
  *error = d.where + ": " + d.kind + " takes " + std::to_string(lo) + " to " + std::to_string(hi) + " member names";
  return false;
}

static bool PaintButton(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  int w, h;
  if (!Size(d, &w, &h, error) || !Names(d, 1, 2, error)) return false;
  double radius = d.Num("radius", std::min(h / 3.0, 6.0));
  for (size_t i = 0; i < d.names.size(); ++i) {
    // The second name is always the pressed look; look=pressed makes every image pressed. Each
    // member is encoded by its own name, so the two may differ in format.
    bool pressed = i == 1 || d.Opt("look") == "pressed";
    Image img = ButtonFace(ctx, w, h, d.Opt("scheme", "go"), pressed, radius);
    ButtonContent(ctx, img, d, pressed);
    out->push_back({d.names[i], EncodePicture(d.names[i], img)});
  }
  return true;
}

// Hole and level boxes: an empty box, and the same box ticked.
static bool PaintCheck(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  int w, h;
  // Exactly two names: the first gets the empty box in check-face colours, the second the pressed
  // gradient with a check icon.
  if (!Size(d, &w, &h, error) || !Names(d, 2, 2, error)) return false;
  const Palette& p = ctx.palette;
  for (int i = 0; i < 2; ++i) {
    Image img(w, h);
    FillRoundRect(img, 0, 0, w, h, 3, p["check_edge"], p["check_edge"]);
    FillRoundRect(img, 1, 1, w - 2, h - 2, 2, i ? p["pressed_top"] : p["check_face"],
                  i ? p["pressed_bottom"] : p["check_face2"]);
    if (i) DrawIcon(img, "check", 2, 2, w - 4, h - 4, p["ink"]);
    out->push_back({d.names[i], EncodePicture(d.names[i], img)});
  }
  return true;
}

static bool PaintLabel(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  int w, h;
  if (!Size(d, &w, &h, error) || !Names(d, 1, 1, error)) return false;
  const Palette& p = ctx.palette;
  Image img(w, h);
  // The background is optional; its edge defaults to the bg colour and its radius to half the
  // height, a pill.
  if (d.Has("bg")) {
    Rgba bg = p[d.Opt("bg")];
    FillRoundRect(img, 0, 0, w, h, d.Num("radius", h / 2.0), p[d.Opt("edge", d.Opt("bg"))],
                  p[d.Opt("edge", d.Opt("bg"))]);
    FillRoundRect(img, 1, 1, w - 2, h - 2, d.Num("radius", h / 2.0) - 1, Shade(bg, 1.12), Shade(bg, 0.9));
  }
  Typeface& face = d.Opt("weight") == "regular" ? *ctx.regular : *ctx.bold;
  double size = d.Num("font", h * 0.62);
  // The shadow copy is drawn one pixel down and right, before the text.
  if (d.Has("shadow"))
    DrawTextCentred(img, face, size, 1, 1, w, h, d.Opt("text"), p[d.Opt("shadow")], d.Num("narrow", 1.0));
  DrawTextCentred(img, face, size, 0, 0, w, h, d.Opt("text"), p[d.Opt("colour", "ink")], d.Num("narrow", 1.0));
  out->push_back({d.names[0], EncodePicture(d.names[0], img)});
  return true;
}

static bool PaintPanel(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  int w, h;
  if (!Size(d, &w, &h, error) || !Names(d, 1, 1, error)) return false;
  const Palette& p = ctx.palette;
  Image img(w, h);
  double r = d.Num("radius", 0);
  // A lone "top" also sets the bottom, giving a flat colour; with neither option the fill runs
  // panel_top to panel_bottom.
  Rgba top = p[d.Opt("top", "panel_top")], bottom = p[d.Opt("bottom", d.Opt("top", "panel_bottom"))];
  if (d.Has("edge")) {
    FillRoundRect(img, 0, 0, w, h, r, p[d.Opt("edge")], p[d.Opt("edge")]);
    // The inner radius is kept at 0 or more when the rim takes a pixel.
    FillRoundRect(img, 1, 1, w - 2, h - 2, std::max(r - 1, 0.0), top, bottom);
  } else {
    FillRoundRect(img, 0, 0, w, h, r, top, bottom);
  }
  if (d.Has("text")) {
    Rgba ink = p[d.Opt("colour", "white")];
    DrawTextCentred(img, *ctx.bold, d.Num("font", std::min(h * 0.6, 12.0)), 0, 0, w, h, d.Opt("text"), ink);
  }
  out->push_back({d.names[0], EncodePicture(d.names[0], img)});
  return true;
}

// In-game menu entries: ink text over the menu's own background, and a gold
// bar for the selected entry.
static bool PaintMenuItem(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  int w, h;
  if (!Size(d, &w, &h, error) || !Names(d, 2, 2, error)) return false;
  const Palette& p = ctx.palette;
  for (int i = 0; i < 2; ++i) {
    Image img(w, h);
    // Only the selected entry gets a background; the normal one stays empty so the menu's own
    // ground shows through.
    if (i) FillRoundRect(img, 0, 0, w, h, 4, p["pressed_top"], p["pressed_bottom"]);
    Rgba ink = i ? p["pressed_text"] : p["menu_text"];
    if (d.Has("icon")) DrawIcon(img, d.Opt("icon"), 4, 3, h - 6, h - 6, ink);
    Typeface& face = *ctx.bold;
    face.SetSize(std::min(h * 0.6, 12.0));
    // Text starts at h + 2, past the square icon slot, with its baseline at (h + 9) / 2.
    face.Draw(img, h + 2, (h + 9) / 2, d.Opt("label"), ink);
    if (d.Has("more")) DrawIcon(img, "right", w - h + 4, 5, h - 10, h - 10, ink);
    out->push_back({d.names[i], EncodePicture(d.names[i], img)});
  }
  return true;
}

static bool PaintPicture(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  int w, h;
  if (!Size(d, &w, &h, error) || !Names(d, 1, 1, error)) return false;
  // The "art" option selects the routine, which gets the whole definition and the parsed size.
  ArtFn fn = FindArt(d.Opt("art"));
  if (!fn) {
    *error = d.where + ": no art routine \"" + d.Opt("art") + "\"";
    return false;
  }
  Image img = fn(d, ctx, w, h);
  out->push_back({d.names[0], EncodePicture(d.names[0], img)});
  return true;
}

static bool PaintSound(const Def& d, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  // Sounds need no size; MakeSound fills the bytes or sets the error.
  if (!Names(d, 1, 1, error)) return false;
  Bytes wav;
  if (!MakeSound(d, ctx, &wav, error)) return false;
  out->push_back({d.names[0], std::move(wav)});
  return true;
}

bool MakeMembers(const Def& def, ArtContext& ctx, std::vector<Member>* out, std::string* error) {
  using Fn = bool (*)(const Def&, ArtContext&, std::vector<Member>*, std::string*);
  static const struct {
    const char* kind;
    Fn fn;
  } kPainters[] = {{"button", PaintButton},     {"check", PaintCheck},     {"label", PaintLabel}, {"panel", PaintPanel},
                   {"menuitem", PaintMenuItem}, {"picture", PaintPicture}, {"sound", PaintSound}};
  // Dispatches by exact kind; a painter that succeeds appends its members to `out` in name order.
  for (const auto& p : kPainters)
    if (def.kind == p.kind) return p.fn(def, ctx, out, error);
  *error = def.where + ": unknown kind \"" + def.kind + "\"";
  return false;
}

}  // namespace asset
