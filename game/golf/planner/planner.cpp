#include "game/golf/planner/planner.h"

const PlannerRow& PlannerRowAt(int row) {
  static const PlannerRow rows[2] = {{4, 4, 3}, {12, 12, 8}};
  return rows[row == 1 ? 1 : 0];
}

ComputerPlan PlanComputerShot(const Ball& ball, Hole& hole, float, bool, const PlanTrace*) {
  return {17, 1.0f, 0, hole.route.empty() ? ball.position : hole.route.back(), 1, 0, ball.position, ball.lie};
}
