// The launch of a human swing (a computer's plan takes the same road).
#include "game/golf/swing/launch_shot.h"

#include "game/golf/ball/lie_table.h"

LaunchedShot LaunchHumanShot(Ball* b, const HumanShot& s) {
  LaunchedShot out{};
  float multiplier = 1.0f;
  LiePowerRange range{};
  out.liePercent = LieEffect(s.club, b->lie, &range, &multiplier);
  // The lie's multiplier scales the error before both the animation choice and the side error use
  // it, so a bad lie can change the animation and widen the push.
  const float e = s.error * multiplier;
  out.animation = ChooseSwingAnimation(s.club, s.powerFraction, e);
  out.strengthClass = SwingStrengthClass(s.powerFraction);
  int spinKind = 0;
  bool low = false;
  SpinFromSelection(s.spinSelection, &spinKind, &low);
  const SideError side = ShotSideError(s.club, e);
  ShotParams& p = out.params;
  p.power = HumanShotPower(s.powerFactor, s.powerFraction, static_cast<float>(out.liePercent));
  p.spinKind = static_cast<uint32_t>(spinKind);
  p.sideSpin = side.s * 0.1f;
  p.club = static_cast<uint32_t>(s.club);
  p.direction = ShotDirection(b->position, s.aim, side);
  p.flags = low ? kShotLow : 0;
  // Recorded before Launch, so it holds the lie the shot was played from.
  b->previousLie = b->lie;
  Launch(b, p, false);
  return out;
}
