// The launch side of a human swing.
#include "game/golf/swing/swing_shot.h"

#include <algorithm>

#include "game/golf/swing/swing_meter.h"

SwingAnimation ChooseSwingAnimation(int club, float powerFraction, float e) {
  if (club == kPutter) return SwingAnimation::Putt;
  // Only a swing at 0.95 power or more can be Perfect or Full.
  if (powerFraction < 0.95f) return SwingAnimation::Normal;
  return (e > -0.1f && e < 0.1f) ? SwingAnimation::Perfect : SwingAnimation::Full;
}

int SwingStrengthClass(float powerFraction) {
  if (powerFraction > 0.7f) return 0;
  if (powerFraction > 0.4f) return 1;
  return 2;
}

float HumanShotPower(float powerFactor, float powerFraction, float liePercent) {
  return powerFactor * powerFraction * liePercent / 100.0f;
}

void SpinFromSelection(int selection, int* spinKind, bool* lowShot) {
  *lowShot = selection == 3;
  *spinKind = (selection >= 0 && selection <= 2) ? selection : 0;
}

SideError ShotSideError(int club, float e) {
  // n starts as twice the error truncated towards zero; e.g. e 9 on club 6 gives s = min(6, 3) = 3
  // and n = min(18, 7) = 7.
  SideError r{e, static_cast<int>(e * 2)};
  if (club == kPutter) {
    // A putter keeps n but gets s 0, so ShotDirection leaves its line unpushed.
    r.s = 0;
  } else if (club <= 4) {
    r.s = std::min(r.s, 6.0f);
    r.n = std::min(r.n, 6);
  } else if (club <= 8) {
    r.s = std::min(r.s * 2.0f / 3.0f, 3.0f);
    r.n = std::min(r.n, 7);
  } else if (club <= 13) {
    r.s = std::min(r.s * 0.5f, 2.5f);
    r.n = std::min(r.n, 8);
  } else {
    r.s = std::min(r.s / 3.0f, 2.0f);
    r.n = std::min(r.n, 9);
  }
  return r;
}

Vec3 ShotDirection(Vec3 ball, Vec3 aim, const SideError& side) {
  Vec3 d = Normalise(aim - ball);
  // Both terms are summed before normalising; n 0 with a non-zero s leaves the direction as it
  // was.
  if (side.s != 0) d = Normalise(d * 13.0f + Cross(d, Vec3{0, 1, 0}) * static_cast<float>(side.n));
  return d;
}
