// The pause picture (screen 7): the golf screen turned grey and darker with
// "Click Any Place To Resume!" under it, shown through the platform's
// drawing while the direct display is suspended. A stylus release anywhere
// returns to the round (the pause window procedure of the shell).
#pragma once

#include <cstdint>

// A pixel of the pause picture: g = 10 r / 32 + green / 4 + 6 b / 32
// (integer parts; red and blue 0-31, green 0-63), a grey of level g out of
// 31 in all three channels. Green has twice the steps of red and blue, so
// it gets 2 g: with g itself it would be half as bright and the picture
// purple instead of grey.
uint16_t PauseGrey(uint16_t pixel);

// Greys `pixels` (240 x 320) and writes the resume line into them in white.
void MakePausePicture(uint16_t* pixels);

// From the golf screen (the current screen): suspends the display, pushes
// screen 7, keeps the GDI surface's pixels in savedScreen, puts the pause
// picture of `round` (240 x 320, the round as last drawn) on the surface
// and shows it. False, with nothing changed, when there is no GDI surface
// to show it on.
bool ShowPausePicture(const uint16_t* round);
