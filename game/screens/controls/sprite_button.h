// SpriteButton: a button of the full-screen screens, a rectangle with a
// normal and a pressed picture that the screen draws into the back buffer
// and hit-tests in its input operation.
#pragma once

#include <cstdint>

#include "game/media/picture/picture.h"

struct SpriteRect {
  int32_t left, top, right, bottom;
};

struct SpriteButton {
  SpriteRect rect;             // right = left + picture width, bottom = top + picture height
  uint8_t pressed;             // 1 while shown pressed (or selected, for toggles)
  const Picture* pictures[2];  // [0] normal, [1] pressed
  int32_t visible;
};

void InitSpriteButton(SpriteButton* button, int left, int top, const Picture* normal, const Picture* pressed);
// Moves the button, its size taken again from the normal picture.
void MoveSpriteButton(SpriteButton* button, int left, int top);
void SetPressed(SpriteButton* button, bool value);
void TogglePressed(SpriteButton* button);
// Left and top inclusive, right and bottom exclusive.
bool HitTest(const SpriteButton* button, int x, int y);
// Draws the picture `pressed` selects at (left, top).
void DrawSpriteButton(const SpriteButton* button, uint16_t* dest);
