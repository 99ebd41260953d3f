// The title's moving parts: the logo flying in along a cubic Bezier curve,
// the two banner pictures and the endlessly rising "feel" picture.
#pragma once

struct TitleAnimation {
  float logoT;         // curve parameter 0..1
  float logoX, logoY;  // position drawn this frame
  float feelY[2];      // two copies 320 pixels apart
  float wsX, bsX;      // the banner and its text
};

inline constexpr float kLogoStep = 0.015f;

void StartTitleAnimation(TitleAnimation* a);
// The logo's position at the current parameter, then the parameter moves
// on by one step (clamped to 0..1).
void AdvanceLogo(TitleAnimation* a);
// Both copies rise one pixel; one that falls below -319 starts again at 319.
void AdvanceFeel(TitleAnimation* a);
