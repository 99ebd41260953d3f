// The stylus pointer a game controller moves with its left stick: where it
// is on the handheld's screen and how far a held stick carries it in a given
// time. Pure arithmetic: tested without a controller.
#pragma once
#include <cstdint>

namespace ce::sdl {

// Stick readings nearer the centre than this (of 32767) are a stick at rest.
inline constexpr int kStickDeadZone = 8000;
// A stick pushed all the way crosses the screen's width in about a second.
inline constexpr double kPointerPixelsPerSecond = 240.0;

struct StylusPointer {
  double x = 120, y = 160;  // screen pixels
  bool touching = false;    // the stylus button is held
};

// Whether a stick reading moves the pointer at all.
bool StickMoves(int axisX, int axisY);

// Moves the pointer for `ms` milliseconds of the stick held at (axisX,
// axisY), kept on the screen. Returns true when its pixel changed.
bool MovePointer(StylusPointer* p, int axisX, int axisY, uint32_t ms);

}  // namespace ce::sdl
