// The two picture dialogs the golf screen may show at the end of a round,
// one after the other, each over the whole screen: the players' names in
// their order (the first larger), closed with a button that appears after a
// moment; then a picture that closes itself after three seconds or at a
// stylus press.
#pragma once

#include "game/media/picture/gdi_bitmap.h"
#include "game/screens/controls/image_button.h"
#include "platform/ce/window/window.h"

inline constexpr int kNamesCloseButton = 301;
inline constexpr ce::UINT_PTR kShowButtonTimer = 8086;
inline constexpr ce::UINT kShowButtonMs = 1500;
inline constexpr ce::UINT_PTR kPictureTimer = 999;
inline constexpr ce::UINT kPictureMs = 3000;
inline constexpr int kNamesShown = 4;

// Shows up to four names (more are left out) until the button is pressed;
// the press plays the fanfare (WAVE 142) unless sound is off. The button's
// two looks come from `pictures` (kNamesButtonPicture and the pressed one);
// without them it is a plain button. False when the dialog was closed some
// other way (the program being closed).
bool ShowNamesDialog(ce::HWND owner, const ce::WCHAR* const names[], int count, const ImageListSource* pictures);
// Shows `picture` (null: the black screen alone) centred.
void ShowPictureDialog(ce::HWND owner, GdiBitmap* picture);
