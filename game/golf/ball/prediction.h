// Where a launched ball will come to rest: the same steps run on a copy.
#pragma once

#include "game/golf/ball/ball.h"

constexpr int kPredictionSteps = 1001;

struct RestPrediction {
  Vec3 position;
  uint32_t lie;
  int steps;  // steps run
  uint32_t bounces;
  bool atRest;  // false when the step limit ended it
};

// Copies the ball and steps the copy until it rests, at most 1001 steps.
// Never allocates; the ball itself is not touched.
RestPrediction PredictRest(const Ball& b);
