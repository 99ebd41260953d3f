/*
 * Steps the title's moving parts once per frame: StartTitleAnimation sets the opening positions,
 * AdvanceLogo evaluates the Bezier at logoT before stepping it, and AdvanceFeel scrolls both feel
 * copies.
 */
#include "game/screens/title/title_animation.h"

namespace {

struct CurvePoint {
  float x, y;
};
constexpr CurvePoint kLogoCurve[4] = {{260.0f, -20.0f}, {120.0f, 300.0f}, {-60.0f, 300.0f}, {16.0f, 40.0f}};

}  // namespace

void StartTitleAnimation(TitleAnimation* a) {
  a->wsX = -70.0f;
  a->bsX = 240.0f;
  a->logoT = 0.0f;
  a->logoX = kLogoCurve[0].x;
  a->logoY = kLogoCurve[0].y;
  a->feelY[0] = 79.0f;
  a->feelY[1] = 399.0f;
}

void AdvanceLogo(TitleAnimation* a) {
  const float t = a->logoT;
  const float u = 1.0f - t;
  // The four Bernstein weights sum to 1, so t = 0 puts the logo on the first point and t = 1 on
  // the last, (16, 40).
  const float b[4] = {u * u * u, 3.0f * t * u * u, 3.0f * t * t * u, t * t * t};
  a->logoX = 0.0f;
  a->logoY = 0.0f;
  for (int i = 0; i < 4; ++i) {
    a->logoX += b[i] * kLogoCurve[i].x;
    a->logoY += b[i] * kLogoCurve[i].y;
  }
  // At 0.015 a step, about 67 calls carry t to 1, where the clamp holds the logo at rest.
  a->logoT += kLogoStep;
  if (a->logoT > 1.0f) a->logoT = 1.0f;
  if (a->logoT < 0.0f) a->logoT = 0.0f;
}

void AdvanceFeel(TitleAnimation* a) {
  for (float& y : a->feelY) {
    y -= 1.0f;
    if (y < -319.0f) y = 319.0f;
  }
}
