// Drawing pieces shared by the full-screen pictures: the course landscape,
// header bands, outlined text and the tab strip of the scoreboard.
#pragma once

#include <string>

#include "tools/asset/art.h"

namespace asset {

// Sky down to `horizon`, hills, and mown grass below.
void Landscape(Image& img, ArtContext& ctx, int horizon);
// A band across the picture from y0 to y1 in the palette's dark green.
void Band(Image& img, ArtContext& ctx, int y0, int y1, const std::string& top = "band_top",
          const std::string& bottom = "band_bottom");
// Text with a surrounding outline of `ow` pixels; returns the pen x after it.
int OutlinedText(Image& img, Typeface& face, double size, int x, int baseline, const std::string& text, Rgba fill,
                 Rgba outline, int ow);
// Text with its left end at x and the top of its capitals at `top`.
void TextAt(Image& img, Typeface& face, double size, int x, int top, const std::string& text, Rgba c);
void CentredText(Image& img, Typeface& face, double size, int cx, int top, const std::string& text, Rgba c);
// Two tabs across the top (0-119 and 120-239, 28 high), `active` 0 or 1.
void Tabs(Image& img, ArtContext& ctx, const char* left, const char* right, int active);

}  // namespace asset
