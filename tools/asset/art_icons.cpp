// Small vector icons drawn on buttons: arrows, the flag, a player, a
// computer, the club heads, the spin choices and a few signs. Each fills the
// box it is given, so the same icon serves every button size.

#include <cmath>
#include <numbers>
#include <string>

#include "tools/asset/art.h"

namespace asset {

// An arc of the circle (cx, cy, r) from angle a0 to a1 (radians, y down),
// ending in an arrow head.
static void ArcArrow(Image& img, double cx, double cy, double r, double a0, double a1, double lw, Rgba c) {
  // Twenty-four straight segments approximate the arc, each starting where the previous one ended
  // in (px, py), so after the loop (px, py) is the arc's end point.
  const int steps = 24;
  double px = cx + r * std::cos(a0), py = cy + r * std::sin(a0);
  for (int i = 1; i <= steps; ++i) {
    double a = a0 + (a1 - a0) * i / steps;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    DrawLine(img, px, py, x, y, lw, c);
    px = x, py = y;
  }
  // (-sin, cos) is the tangent pointing toward growing angles; multiplying by dir turns it along
  // the arc's direction of travel, whichever way it runs.
  double dir = a1 > a0 ? 1 : -1;
  double tx = -std::sin(a1) * dir, ty = std::cos(a1) * dir;  // tangent at the end
  double nx = std::cos(a1), ny = std::sin(a1);
  // The head is a triangle with its tip s ahead of the end and its base s either side along the
  // radius; with lw 2, s is 4.4, so the head is 8.8 pixels wide.
  double s = lw * 2.2;
  FillPolygon(img, {px + tx * s, py + ty * s, px + nx * s, py + ny * s, px - nx * s, py - ny * s}, c);
}

static void Ball(Image& img, double cx, double cy, double r, Rgba c) {
  FillEllipse(img, cx, cy, r, r, c);
  // Dimples are the ball colour at 70% shade, partly transparent.
  Rgba dimple = WithAlpha(Shade(c, 0.7), 200);
  for (int i = 0; i < 5; ++i) {
    // Five dimples 72 degrees apart, turned by 0.3 radians, sit at half the radius, each 13% of r
    // across.
    double a = i * 2 * std::numbers::pi / 5 + 0.3;
    FillEllipse(img, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.13, r * 0.13, dimple);
  }
}

static void ClubHead(Image& img, const std::string& kind, double x, double y, double w, double h, Rgba c) {
  // The shaft is 9% of the box width, never under 1.2 pixels; a 20-pixel box gives 1.8.
  double lw = std::max(1.2, w * 0.09);
  // The shaft comes down from the top right to the head at the bottom left.
  DrawLine(img, x + w * 0.85, y + h * 0.05, x + w * 0.45, y + h * 0.72, lw, c);
  if (kind == "wood") {
    FillEllipse(img, x + w * 0.34, y + h * 0.78, w * 0.3, h * 0.17, c);
  } else if (kind == "iron") {
    FillPolygon(
        img,
        {x + w * 0.5, y + h * 0.62, x + w * 0.08, y + h * 0.78, x + w * 0.1, y + h * 0.95, x + w * 0.55, y + h * 0.86},
        c);
  } else if (kind == "wedge") {
    FillPolygon(
        img,
        {x + w * 0.5, y + h * 0.6, x + w * 0.1, y + h * 0.66, x + w * 0.12, y + h * 0.95, x + w * 0.55, y + h * 0.85},
        c);
  } else {  // putter: a flat blade
    // Coordinates are truncated to whole pixels, and the blade is at least 2 pixels tall so it
    // stays visible on small buttons.
    FillRect(img, static_cast<int>(x + w * 0.08), static_cast<int>(y + h * 0.76), static_cast<int>(w * 0.55),
             std::max(2, static_cast<int>(h * 0.14)), c);
  }
}

// A name that matches no branch leaves img untouched.
void DrawIcon(Image& img, const std::string& icon, double x, double y, double w, double h, Rgba c) {
  // s is the smaller side, so every icon stays in proportion and centred in a box that is not
  // square; the line width is 14% of s, never under 1.3, so s = 20 gives 2.8.
  double cx = x + w / 2, cy = y + h / 2, s = std::min(w, h), lw = std::max(1.3, s * 0.14);
  if (icon == "left") {
    // Each arrow is a triangle 0.8 s across whose tip lies 0.35 s from the centre and whose base
    // lies 0.3 s on the other side.
    FillPolygon(img, {cx + s * 0.3, cy - s * 0.4, cx + s * 0.3, cy + s * 0.4, cx - s * 0.35, cy}, c);
  } else if (icon == "right") {
    FillPolygon(img, {cx - s * 0.3, cy - s * 0.4, cx - s * 0.3, cy + s * 0.4, cx + s * 0.35, cy}, c);
  } else if (icon == "up") {
    FillPolygon(img, {cx - s * 0.4, cy + s * 0.3, cx + s * 0.4, cy + s * 0.3, cx, cy - s * 0.35}, c);
  } else if (icon == "down") {
    FillPolygon(img, {cx - s * 0.4, cy - s * 0.3, cx + s * 0.4, cy - s * 0.3, cx, cy + s * 0.35}, c);
  } else if (icon == "flag") {
    DrawLine(img, cx - s * 0.2, cy - s * 0.45, cx - s * 0.2, cy + s * 0.42, std::max(1.2, s * 0.09), c);
    FillPolygon(img, {cx - s * 0.2, cy - s * 0.45, cx + s * 0.38, cy - s * 0.28, cx - s * 0.2, cy - s * 0.1}, c);
    // A flat ellipse at the foot of the pole stands for the ground.
    FillEllipse(img, cx - s * 0.2, cy + s * 0.42, s * 0.3, s * 0.07, c);
  } else if (icon == "person") {
    FillEllipse(img, cx, cy - s * 0.22, s * 0.19, s * 0.19, c);
    FillRoundRect(img, cx - s * 0.32, cy + s * 0.02, s * 0.64, s * 0.45, s * 0.2, c, c);
  } else if (icon == "chip") {
    StrokeRoundRect(img, cx - s * 0.42, cy - s * 0.38, s * 0.84, s * 0.56, 2, lw * 0.8, c);
    FillRect(img, static_cast<int>(cx - s * 0.08), static_cast<int>(cy + s * 0.18),
             std::max(2, static_cast<int>(s * 0.16)), static_cast<int>(s * 0.14), c);
    FillRect(img, static_cast<int>(cx - s * 0.3), static_cast<int>(cy + s * 0.32), static_cast<int>(s * 0.6),
             std::max(2, static_cast<int>(s * 0.1)), c);
  } else if (icon == "plus" || icon == "cross") {
    // The plus draws strokes at 0 and 90 degrees, the cross at 45 and 135; each stroke is 2r =
    // 0.76 s long.
    double a = icon == "plus" ? 0 : std::numbers::pi / 4, r = s * 0.38;
    for (int i = 0; i < 2; ++i, a += std::numbers::pi / 2)
      DrawLine(img, cx - r * std::cos(a), cy - r * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a), lw * 1.2,
               c);
  } else if (icon == "menu") {
    // Three bars at -0.3 s, 0 and +0.3 s from the centre.
    for (int i = -1; i <= 1; ++i)
      DrawLine(img, cx - s * 0.36, cy + i * s * 0.3, cx + s * 0.36, cy + i * s * 0.3, lw, c);
  } else if (icon == "grid") {
    // i takes only -1 and 1, giving two vertical and two horizontal lines at ±0.15 s, which with
    // the frame make three cells each way.
    for (int i = -1; i <= 1; i += 2) {
      DrawLine(img, cx + i * s * 0.15, cy - s * 0.42, cx + i * s * 0.15, cy + s * 0.42, lw * 0.6, c);
      DrawLine(img, cx - s * 0.42, cy + i * s * 0.15, cx + s * 0.42, cy + i * s * 0.15, lw * 0.6, c);
    }
    StrokeRoundRect(img, cx - s * 0.45, cy - s * 0.45, s * 0.9, s * 0.9, 1, lw * 0.6, c);
  } else if (icon == "turnleft") {
    // With y pointing down, -pi/2 is the top of the circle, so the arc goes over the top from the
    // right and ends on the left; turnright runs the other way and ends on the right.
    ArcArrow(img, cx, cy + s * 0.1, s * 0.34, -0.2, -std::numbers::pi + 0.1, lw, c);
  } else if (icon == "turnright") {
    ArcArrow(img, cx, cy + s * 0.1, s * 0.34, -std::numbers::pi + 0.2, -0.1, lw, c);
  } else if (icon == "ball") {
    Ball(img, cx, cy, s * 0.4, c);
  } else if (icon == "check") {
    DrawLine(img, cx - s * 0.32, cy, cx - s * 0.08, cy + s * 0.26, lw * 1.3, c);
    DrawLine(img, cx - s * 0.08, cy + s * 0.26, cx + s * 0.36, cy - s * 0.3, lw * 1.3, c);
  } else if (icon == "wood" || icon == "iron" || icon == "putter" || icon == "wedge") {
    // The club is drawn in the s by s square centred in the box.
    ClubHead(img, icon, cx - s / 2, cy - s / 2, s, s, c);
  } else if (icon.rfind("spin", 0) == 0) {
    // The ball, and how it turns or flies: plain, topspin, backspin, low.
    Ball(img, cx - s * 0.1, cy + s * 0.05, s * 0.26, c);
    // The character after "spin" picks the variant, '0' when there is none; any other character,
    // including '3', takes the last branch.
    char k = icon.size() > 4 ? icon[4] : '0';
    if (k == '0') {
      DrawLine(img, cx + s * 0.2, cy + s * 0.05, cx + s * 0.42, cy + s * 0.05, lw * 0.8, c);
      FillPolygon(img, {cx + s * 0.5, cy + s * 0.05, cx + s * 0.36, cy - s * 0.07, cx + s * 0.36, cy + s * 0.17}, c);
    } else if (k == '1') {
      // Centred on the ball with radius 0.4 s, larger than the ball's 0.26 s: spin1 runs over the
      // top from left to right, and spin2 runs under it from right to left.
      ArcArrow(img, cx - s * 0.1, cy + s * 0.05, s * 0.4, -std::numbers::pi * 0.85, -std::numbers::pi * 0.15, lw * 0.8,
               c);
    } else if (k == '2') {
      ArcArrow(img, cx - s * 0.1, cy + s * 0.05, s * 0.4, std::numbers::pi * 0.15, std::numbers::pi * 0.85, lw * 0.8,
               c);
    } else {
      DrawLine(img, cx - s * 0.45, cy + s * 0.42, cx + s * 0.4, cy + s * 0.42, lw * 0.7, c);
      FillPolygon(img, {cx + s * 0.5, cy + s * 0.42, cx + s * 0.36, cy + s * 0.32, cx + s * 0.36, cy + s * 0.52}, c);
    }
  } else if (icon == "tab") {
    // A triangle pointing right.
    FillPolygon(img, {cx - s * 0.25, cy - s * 0.35, cx + s * 0.25, cy, cx - s * 0.25, cy + s * 0.35}, c);
  }
}

}  // namespace asset
