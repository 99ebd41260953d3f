// teeltool plan COURSE.crs HOLE [--from X,Y,Z] [--row 0|1] [--seed N]
// [--trace]: what a computer player plans from a spot of a real hole (club,
// aim, power, test shots, predicted rest), and where the shot then really
// ends when launched as the round launches it.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/shot.h"
#include "game/golf/planner/planner.h"
#include "tools/teeltool/golf_setup.h"

namespace {

// This is the PlanTrace callback. Its context is unused (the trace is built with nullptr), and it
// prints one line per test shot with the stage the planner passes.
void TraceShot(void*, const char* stage, int club, Vec3 aim, float power, const RestPrediction& rest) {
  char label[8];
  std::printf("test %-9s club %-3s aim %.4f %.4f %.4f power %.4f rest %.4f %.4f %.4f lie %u steps %d\n", stage,
              ClubLabel(club, false, label, sizeof label), aim.x, aim.y, aim.z, power, rest.position.x, rest.position.y,
              rest.position.z, rest.lie, rest.steps);
}

// The hole is loaded with --seed, the ball is placed at the tee or at --from, and the plan is
// printed. The planned shot is then launched and stepped, so the predicted rest can be compared
// with where the ball really stops.
int RunPlan(const teeltool::Args& args) {
  std::string course;
  int number = 1, row = 0;
  std::string fromText;
  std::vector<float> from;
  uint32_t seed = 1;
  bool trace = false;
  CLI::App app{"a computer player's plan on a real hole", "teeltool plan"};
  app.add_option("course", course, "course file (.crs)")->required();
  app.add_option("hole", number, "hole number")->required();
  app.add_option("--from", fromText, "X,Y,Z (default the tee)");
  app.add_option("--row", row, "precision row 0 or 1 (1: the computer is behind)")->check(CLI::Range(0, 1));
  app.add_option("--seed", seed, "seed of the random draws");
  app.add_flag("--trace", trace, "one line per test shot");
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  // --from must hold exactly three comma-separated numbers, for example "12.5,0,-30". Anything
  // else is a usage error.
  if (!fromText.empty() && !teeltool::ParseNumbers(fromText, 3, &from))
    return teeltool::UsageError(app, "--from takes X,Y,Z");
  static Hole hole;
  // Loading failure exits with status 1 without a message from this function.
  if (!teeltool::LoadHostHole(course, number, seed, &hole)) return 1;
  Ball ball;
  teeltool::BallAt(hole, from.empty() ? TeePosition(hole) : Vec3{from[0], from[1], from[2]}, &ball);
  const PlanTrace t{TraceShot, nullptr};
  // The trace is handed to the planner only with --trace, and --row 1 becomes the planner's true
  // flag.
  const ComputerPlan plan = PlanComputerShot(ball, hole, 1.0f, row == 1, trace ? &t : nullptr);
  char label[8];
  std::printf("hole %d  from %.4f %.4f %.4f lie %u %s  to the cup %.2f yards\n", hole.number, ball.position.x,
              ball.position.y, ball.position.z, ball.lie, LieName(ball.lie), DistanceToCup(hole, ball.position));
  std::printf("club %d %s  row %d\n", plan.club, ClubLabel(plan.club, false, label, sizeof label), plan.row);
  std::printf("aim %.4f %.4f %.4f\n", plan.aim.x, plan.aim.y, plan.aim.z);
  std::printf("power %.4f\n", plan.power);
  std::printf("test shots %d\n", plan.testShots);
  std::printf("predicted rest %.4f %.4f %.4f lie %u %s  to the cup %.2f yards\n", plan.predicted.x, plan.predicted.y,
              plan.predicted.z, plan.predictedLie, LieName(plan.predictedLie), DistanceToCup(hole, plan.predicted));
  // The round's launch: a new lie draw, calm air as the plan assumed.
  const float pct = static_cast<float>(LieEffect(plan.club, ball.lie, nullptr, nullptr));
  // The planned power is scaled by the lie effect as a percentage. For example, power 0.8 with pct
  // 90 is launched at 0.72.
  Launch(&ball, StraightShot(ball, plan.aim, plan.club, plan.power * pct / 100.0f), false);
  // Stepping stops when Step returns false or after kMaxShotSteps steps, whichever comes first, so
  // a ball that never settles still ends the loop.
  int steps = 0;
  while (Step(&ball) && steps < kMaxShotSteps) ++steps;
  std::printf("played rest %.4f %.4f %.4f lie %u %s  to the cup %.2f yards\n", ball.position.x, ball.position.y,
              ball.position.z, ball.lie, LieName(ball.lie), DistanceToCup(hole, ball.position));
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("plan", "plan COURSE.crs HOLE [--from X,Y,Z] [--row 0|1] [--seed N] [--trace]", RunPlan);
