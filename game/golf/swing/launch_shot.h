// LaunchHumanShot: a swing's power fraction and direction error become the
// launch of the ball, through the lie's power draw and error multiplier.
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/swing/swing_shot.h"

struct HumanShot {
  float powerFraction;
  float error;  // the swing's direction error
  int club;
  int spinSelection;  // 0-3
  float powerFactor;  // the player's
  Vec3 aim;
};

struct LaunchedShot {
  ShotParams params;
  SwingAnimation animation;
  int strengthClass;
  int liePercent;
};

// Draws the lie's power percentage for the club (the program's random
// source), builds the shot and launches it; the lie at launch becomes the
// previous lie.
LaunchedShot LaunchHumanShot(Ball* b, const HumanShot& s);
