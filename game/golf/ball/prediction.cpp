#include "game/golf/ball/prediction.h"

RestPrediction PredictRest(const Ball& b) {
  Ball copy = b;
  int steps = 0;
  bool moving = copy.motion != kMotionRest;
  while (moving && steps < kPredictionSteps) {  // capped: a prediction is at most 1001 steps
    moving = static_cast<bool>(Step(&copy));
    ++steps;
  }
  return {copy.position, copy.lie, steps, copy.bounceCount, !moving};
}
