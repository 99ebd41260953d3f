// The 3D view of the golf screen: the camera of the round's mode, the
// course picture composed again whenever what it shows has changed, the
// ball and its shadow over it, and the overview map.
#pragma once

#include <cstdint>

// Places the camera and composes the course picture when needed.
void UpdateCourseView();
// The course picture, then ball and shadow, into dest.
void DrawCourseView(uint16_t* dest);
// The hole seen from above with the ball and the aim, top right.
void DrawOverviewMap(uint16_t* dest);
// Screen position of a world point in the current view; false when behind.
bool ProjectToScreen(float x, float y, float z, int* sx, int* sy);
