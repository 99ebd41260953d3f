// The painters that make the game's pictures from definitions: each kind of
// definition line (button, check, label, panel, picture, ...) has a routine
// that paints its members on RGBA canvases with the shared palette and
// faces. Screen-sized pictures and sprites with their own drawing are
// "picture" lines whose art= option names a routine of the art table.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tools/asset/asset_def.h"
#include "tools/asset/picture_codec.h"
#include "tools/asset/text.h"

namespace asset {

struct ArtContext {
  Palette palette;
  Typeface* regular = nullptr;  // DejaVu Sans
  Typeface* bold = nullptr;     // DejaVu Sans Bold
  std::string assetDir;         // for files the definitions name (tunes)
};

using Member = std::pair<std::string, Bytes>;

// Paints or synthesises every member of one definition and appends them,
// encoded by their names' extensions, to `out`.
bool MakeMembers(const Def& def, ArtContext& ctx, std::vector<Member>* out, std::string* error);

// Encodes by extension: ".raw" or ".lle".
Bytes EncodePicture(const std::string& name, const Image& img);

// ---- shared by the painters ----

// A button face: rounded, shaded by `scheme` (palette names scheme_top,
// scheme_bottom, scheme_edge, scheme_text); pressed faces use the "pressed"
// scheme, sink by one pixel and swap the shading, so they read at a glance.
Image ButtonFace(ArtContext& ctx, int w, int h, const std::string& scheme, bool pressed, double radius);
// Draws a named icon in the box (x, y, w, h): left, right, up, down, flag,
// person, chip, plus, cross, menu, grid, turnleft, turnright, ball, check,
// wood, iron, putter, wedge, spin0..spin3, tab.
void DrawIcon(Image& img, const std::string& icon, double x, double y, double w, double h, Rgba c);

// Art routines for "picture" lines, by the art= name.
using ArtFn = Image (*)(const Def& def, ArtContext& ctx, int w, int h);
ArtFn FindArt(const std::string& name);

// Sound recipes for "sound" lines, by the recipe= name.
bool MakeSound(const Def& def, ArtContext& ctx, Bytes* out, std::string* error);

}  // namespace asset
