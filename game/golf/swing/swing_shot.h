// What a human swing becomes at launch: the swing animation, its strength
// class, the shot's power, spin and side error, and its direction.
#pragma once

#include "game/world/math/vec3.h"

enum class SwingAnimation { Putt, Normal, Perfect, Full };

// e is the direction error already multiplied by the lie's error multiplier.
SwingAnimation ChooseSwingAnimation(int club, float powerFraction, float e);
// 0 strong (above 0.7), 1 medium (above 0.4), 2 weak: which pictures play.
int SwingStrengthClass(float powerFraction);
// P × F × pct / 100.
float HumanShotPower(float powerFactor, float powerFraction, float liePercent);
// Spin buttons 0-3: kinds 0, 1, 2, and kind 0 played low.
void SpinFromSelection(int selection, int* spinKind, bool* lowShot);

struct SideError {
  float s;  // side error; the shot's side spin is s × 0.1
  int n;    // sideways push of the direction
};
// The club's caps apply to the upper side only.
SideError ShotSideError(int club, float e);
// Unit direction from the ball towards the aim, pushed sideways by n when
// s is not 0 (up to about atan(n / 13) off the line).
Vec3 ShotDirection(Vec3 ball, Vec3 aim, const SideError& side);
