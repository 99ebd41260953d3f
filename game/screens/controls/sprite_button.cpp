/*
 * Sizes a button's hit rectangle from its normal picture, tests stylus points against that
 * rectangle, and draws whichever of its two pictures the pressed flag selects. InitSpriteButton
 * must run first, because MoveSpriteButton reads the pictures it stores.
 */
#include "game/screens/controls/sprite_button.h"

void InitSpriteButton(SpriteButton* button, int left, int top, const Picture* normal, const Picture* pressed) {
  button->pictures[0] = normal;
  button->pictures[1] = pressed;
  // This has to follow the picture assignments, since the size comes from pictures[0].
  MoveSpriteButton(button, left, top);
  button->pressed = 0;
  button->visible = 1;
}

void MoveSpriteButton(SpriteButton* button, int left, int top) {
  // A missing picture leaves an empty rectangle that nothing hits.
  const Picture* normal = button->pictures[0];
  // For example, left 10 with a picture 40 wide gives right 50, so x 10 to 49 hit.
  button->rect = {left, top, left + (normal ? PictureWidth(normal) : 0), top + (normal ? PictureHeight(normal) : 0)};
}

void SetPressed(SpriteButton* button, bool value) { button->pressed = value ? 1 : 0; }

void TogglePressed(SpriteButton* button) { button->pressed = button->pressed ? 0 : 1; }

bool HitTest(const SpriteButton* button, int x, int y) {
  return x >= button->rect.left && x < button->rect.right && y >= button->rect.top && y < button->rect.bottom;
}

void DrawSpriteButton(const SpriteButton* button, uint16_t* dest) {
  // Any nonzero pressed value draws pictures[1].
  DrawPicture(dest, button->rect.left, button->rect.top, button->pictures[button->pressed ? 1 : 0]);
}
