// teeltool shot COURSE.crs HOLE [options]: one shot on a real hole without
// the game: where the ball comes to rest, on what, how far it went, and (with
// --trace) every step on the way. Same input, same output.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "game/golf/ball/ball.h"
#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "game/golf/hole/route.h"
#include "game/golf/hole/wind.h"
#include "tools/teeltool/golf_setup.h"

namespace {

struct ShotOptions {
  std::string course;
  int hole = 1;
  std::string fromText, aimText, windText;
  std::vector<float> from, aim, wind;
  int club = 0;
  float power = 1.0f;
  int spin = 0;
  float side = 0;
  bool low = false, prediction = false, trace = false;
  uint32_t seed = 1;
};

// Parses and checks the words, builds the hole from the seed, then sets its wind and aim. It
// launches a ball from the start point and steps it until it rests or reaches kMaxShotSteps,
// prints where it stopped, and only then settles it.
int RunShot(const teeltool::Args& args) {
  ShotOptions o;
  CLI::App app{"one shot on a real hole", "teeltool shot"};
  app.add_option("course", o.course, "course file (.crs)")->required();
  app.add_option("hole", o.hole, "hole number")->required();
  app.add_option("--from", o.fromText, "X,Y,Z (default the tee)");
  app.add_option("--aim", o.aimText, "X,Z (default the cup)");
  app.add_option("--club", o.club, "club 0-17")->check(CLI::Range(0, kClubCount - 1));
  app.add_option("--power", o.power, "power fraction")->check(CLI::Range(0.0f, 2.0f));
  app.add_option("--spin", o.spin, "spin kind 0-2")->check(CLI::Range(0, 2));
  app.add_option("--side", o.side, "side spin of the shot")->check(CLI::Range(-10.0f, 10.0f));
  app.add_flag("--low", o.low, "low shot");
  app.add_option("--wind", o.windText, "DIR,STRENGTH (0-1439, 0-8)");
  app.add_flag("--prediction", o.prediction, "curve and ground query off, as the planner runs");
  app.add_option("--seed", o.seed, "seed of the random draws");
  app.add_flag("--trace", o.trace, "one line per step");
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  // ParseNumbers wants exactly the stated count of finite numbers, so "1,2" or "1,2,3,4" for
  // --from both fail, and so does an empty part as in "1,,3".
  if (!o.fromText.empty() && !teeltool::ParseNumbers(o.fromText, 3, &o.from))
    return teeltool::UsageError(app, "--from takes X,Y,Z");
  if (!o.aimText.empty() && !teeltool::ParseNumbers(o.aimText, 2, &o.aim))
    return teeltool::UsageError(app, "--aim takes X,Z");
  if (!o.windText.empty() && !teeltool::ParseNumbers(o.windText, 2, &o.wind))
    return teeltool::UsageError(app, "--wind takes DIR,STRENGTH");
  // The range is checked only after the text split into two numbers: for example "1440,3" and
  // "10,9" are refused with exit code 2.
  if (!o.wind.empty() && (o.wind[0] < 0 || o.wind[0] > 1439 || o.wind[1] < 0 || o.wind[1] > 8))
    return teeltool::UsageError(app, "--wind takes a direction 0-1439 and a strength 0-8");

  static Hole hole;
  if (!teeltool::LoadHostHole(o.course, o.hole, o.seed, &hole)) return 1;
  // Clears the wind the hole drew from the seed when it loaded, so a shot without --wind has no
  // wind. Given --wind, both numbers are cut to whole values, so "100.7,2.9" gives direction 100
  // and strength 2.
  hole.wind = HoleWind{};
  if (!o.wind.empty()) {
    hole.wind.direction = static_cast<int>(o.wind[0]);
    hole.wind.strength = static_cast<int>(o.wind[1]);
  }
  // Without --from the shot starts at the tee.
  const Vec3 from = o.from.empty() ? TeePosition(hole) : Vec3{o.from[0], o.from[1], o.from[2]};
  if (!o.aim.empty())
    SetAim(&hole, {o.aim[0], from.y, o.aim[1]});
  else
    SetAim(&hole, CupPosition(hole));

  Ball ball;
  teeltool::BallAt(hole, from, &ball);
  // Kept before the launch so the first printed line shows the lie the shot was played from.
  const uint32_t startLie = ball.lie;
  ShotParams s{};
  s.power = o.power;
  s.club = static_cast<uint32_t>(o.club);
  s.spinKind = static_cast<uint32_t>(o.spin);
  s.sideSpin = o.side;
  s.flags = o.low ? kShotLow : 0;
  s.direction = Normalise(hole.aim - ball.position);
  // --prediction clears both switches together, and without it both are set.
  ball.curveActive = ball.queryEveryStep = o.prediction ? 0 : 1;
  Launch(&ball, s, false);

  int steps = 0;
  bool moving = ball.motion != kMotionRest;
  // If the loop ends on the step limit, moving is still true and the report adds "(still moving)";
  // the command still returns 0.
  while (moving && steps < kMaxShotSteps) {  // Step itself stops a shot at kMaxShotSteps
    moving = static_cast<bool>(Step(&ball));
    ++steps;
    if (o.trace)
      std::printf("step %d motion %u %.4f %.4f %.4f lie %u\n", steps, ball.motion, ball.position.x, ball.position.y,
                  ball.position.z, ball.lie);
  }
  // Eight bytes, handed to ClubLabel with their size.
  char label[8];
  std::printf("hole %d  club %s  power %.3f  from %.4f %.4f %.4f (lie %u %s)  aim %.4f %.4f %.4f\n", hole.number,
              ClubLabel(o.club, false, label, sizeof label), o.power, from.x, from.y, from.z, startLie,
              LieName(startLie), hole.aim.x, hole.aim.y, hole.aim.z);
  std::printf("rest %.4f %.4f %.4f\n", ball.position.x, ball.position.y, ball.position.z);
  std::printf("lie %u %s\n", ball.lie, LieName(ball.lie));
  std::printf("distance %.2f yards  to the cup %.2f yards\n", DistanceTravelled(ball),
              DistanceToCup(hole, ball.position));
  std::printf("steps %d  bounces %u%s\n", steps, ball.bounceCount, moving ? "  (still moving)" : "");
  // Settling comes after the rest lines, so those show where the ball stopped before any hazard
  // rule moves it. With a hazard the next-shot position and lie are printed; otherwise only the
  // settled lie.
  const SettleResult r = SettleBall(&ball, hole);
  if (r.hazard)
    std::printf("%s: next shot from %.4f %.4f %.4f lie %u %s\n", r.message, ball.position.x, ball.position.y,
                ball.position.z, ball.lie, LieName(ball.lie));
  else
    std::printf("settled lie %u %s\n", ball.lie, LieName(ball.lie));
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("shot",
                 "shot COURSE.crs HOLE [--from X,Y,Z] [--aim X,Z] [--club N] [--power F] [--spin K] [--side S] "
                 "[--low] [--wind DIR,STRENGTH] [--prediction] [--seed N] [--trace]",
                 RunShot);
