// The computer players' shot: club, aim point and power chosen by running
// test shots on copies of the ball (curve and wind off).
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/hole/hole.h"

// Precision rows: aim halvings, power bisection steps, direction corrections.
struct PlannerRow {
  int halvings, bisections, corrections;
};
const PlannerRow& PlannerRowAt(int row);

struct ComputerPlan {
  int club;
  float power;     // power fraction
  float error;     // direction error: always 0
  Vec3 aim;        // the planned aim point, at the club's distance
  int row;         // precision row used
  int testShots;   // test shots run
  Vec3 predicted;  // resting point of the last test shot
  uint32_t predictedLie;
};

// Trace of a plan: called once per test shot with what it tested.
struct PlanTrace {
  void (*shot)(void* user, const char* stage, int club, Vec3 aim, float power, const RestPrediction& rest);
  void* user;
};

// behind: a human player of the round has a lower total. The ball is read,
// never changed; the hole's aim point is left at plan.aim, and the caller
// launches the shot as a human one. The lie draws use the program's random
// source.
ComputerPlan PlanComputerShot(const Ball& ball, Hole& hole, float powerFactor, bool behind,
                              const PlanTrace* trace = nullptr);
