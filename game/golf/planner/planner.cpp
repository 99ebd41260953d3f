/*
 * Plans a computer player's shot by simulation. A working copy of the ball is put at rest with
 * curve off, and a club is chosen from the lie and the distance to the cup. An aim point is
 * picked, power is found by bisection and direction by sideways corrections, each judged by test
 * shots whose rest points come from PredictRest. The precision row sets how many halvings,
 * bisections and corrections run, and a non-finite or out-of-range result falls back to a
 * full-power putt at the cup.
 */
#include "game/golf/planner/planner.h"

#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/route.h"

namespace {

// A test shot resting within this distance of the target ends the direction corrections.
constexpr float kOnTarget = 2.0f;

struct Planning {
  Ball work;  // the copy every test shot starts from
  Hole* hole;
  float powerFactor;
  const PlanTrace* trace;
  int testShots = 0;
  RestPrediction last{};
};

// The club's player distance scaled by the lie's percentage: 200 at a lie effect of 80 gives 160.
float EffectiveDistance(const Planning& p, int club) {
  return PlayerClubDistance(club, p.powerFactor) * static_cast<float>(LieEffect(club, p.work.lie, nullptr, nullptr)) /
         100.0f;
}

// A test shot: straight at the aim with a fresh lie draw, on a copy.
RestPrediction TestShot(Planning* p, const char* stage, Vec3 aim, int club, float fraction) {
  Ball copy = p->work;
  const float pct = static_cast<float>(LieEffect(club, copy.lie, nullptr, nullptr));
  Launch(&copy, StraightShot(copy, aim, club, p->powerFactor * fraction * pct / 100.0f), false);
  p->last = PredictRest(copy);
  ++p->testShots;
  if (p->trace && p->trace->shot) p->trace->shot(p->trace->user, stage, club, aim, fraction, p->last);
  return p->last;
}

int ChooseClub(Planning* p, float toCup) {
  const uint32_t lie = p->work.lie;
  if (lie == kLieGreen) return kPutter;
  if (lie >= kLieBunker && lie <= kLieBunkerDeepest) return kSandWedge;
  // Counting down from kLobWedge to 1, the first club whose effective distance exceeds toCup is
  // chosen; 0 if none does.
  for (int c = kLobWedge; c >= 1; --c)  // bounded by the club table
    if (EffectiveDistance(*p, c) > toCup) return c;
  return 0;
}

bool HasGround(Hole& h, Vec3 p) { return GroundLieAt(h, p.x, p.z, nullptr, nullptr); }

bool GoodLie(uint32_t lie) { return lie == kLieGreen || lie == kLieFair || lie == kLieHoled; }

// The aim point; may move to shorter clubs when the route gives no ground.
Vec3 ChooseAim(Planning* p, int* club, int halvings) {
  const Vec3 ball = p->work.position, cup = CupPosition(*p->hole);
  const float toCup = Distance(ball, cup);
  if (p->work.lie == kLieGreen || *club == kPutter) return cup;
  float e = EffectiveDistance(*p, *club);
  if (e > toCup) return cup;
  Vec3 straight = PointAtDistance(ball, cup, e);
  straight.y = p->work.groundCopy.y;
  uint32_t lie = 0;
  // The straight point is kept only when its ground is green, fair or holed and a test shot there
  // also comes to rest on such a lie.
  if (GroundLieAt(*p->hole, straight.x, straight.z, &lie, nullptr) && GoodLie(lie) &&
      GoodLie(TestShot(p, "straight", straight, *club, 1.0f).lie))
    return straight;
  // Otherwise each next club up to the putter tries a route point at its distance and stops at the
  // first one with ground; if none has ground, *club ends at kPutter and the cup is the aim.
  for (; *club < kPutter; ++*club) {  // at most one try per shorter club
    e = EffectiveDistance(*p, *club);
    const Vec3 r = RoutePointAtDistance(*p->hole, p->work.groundCopy, e, halvings);
    if (HasGround(*p->hole, r)) return r;
  }
  return cup;
}

float ChoosePower(Planning* p, Vec3 aim, int club, int bisections) {
  const Vec3 ball = p->work.position;
  const float toCup = Distance(ball, CupPosition(*p->hole));
  // Full power that still rests short of the cup's distance is kept; otherwise the power is
  // bisected, moving up while shots stay short.
  if (Distance(ball, TestShot(p, "power", aim, club, 1.0f).position) < toCup) return 1.0f;
  float lo = 0, hi = 1, mid = 1;
  for (int i = 0; i < bisections; ++i) {  // the row's count
    mid = (lo + hi) * 0.5f;
    if (Distance(ball, TestShot(p, "power", aim, club, mid).position) < toCup)
      lo = mid;
    else
      hi = mid;
  }
  return mid;
}

Vec3 CorrectDirection(Planning* p, Vec3 target, int club, float power, int corrections) {
  const Vec3 ball = p->work.position;
  const Vec3 up{0, 1, 0};
  const Vec3 line = target - ball;
  const Vec3 u = Normalise(Cross(line, up));
  Vec3 offset{0, 0, 0}, w = target;
  float step = 0;
  for (int i = 0; i < corrections; ++i) {  // the row's count
    const Vec3 r = TestShot(p, "direction", w, club, power).position;
    const Vec3 miss = r - target;
    if (Length(miss) <= kOnTarget) break;
    // The first step is twice the first miss and halves each round, so a miss of 3 moves the
    // offset by 6, then 3, then 1.5.
    if (i == 0) step = 2.0f * Length(miss);
    // The sign of the cross product's y tells which side of the line the miss lies on, and the aim
    // moves along u by that sign.
    const float side = Cross(line, miss).y;
    const float sign = side > 0 ? 1.0f : side < 0 ? -1.0f : 0.0f;
    offset += u * (step * sign);
    offset.y = 0;
    w = target + offset;
    step *= 0.5f;
  }
  return w;
}

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

const PlannerRow& PlannerRowAt(int row) {
  static const PlannerRow rows[2] = {{4, 4, 3}, {12, 12, 8}};
  return rows[row == 1 ? 1 : 0];
}

ComputerPlan PlanComputerShot(const Ball& ball, Hole& hole, float powerFactor, bool behind, const PlanTrace* trace) {
  Planning p;
  p.work = ball;
  p.hole = &hole;
  p.powerFactor = powerFactor > 0 && std::isfinite(powerFactor) ? powerFactor : 1.0f;
  p.trace = trace;
  // Planned in calm air, from rest, on the lie under the ball now.
  p.work.curveActive = 0;
  p.work.queryEveryStep = 0;
  Stop(&p.work);
  UpdateLie(&p.work);

  const Vec3 cup = CupPosition(hole);
  ComputerPlan plan{};
  plan.error = 0;
  plan.club = ChooseClub(&p, Distance(p.work.position, cup));
  // Putts and players trailing a human use the finer second row.
  plan.row = plan.club == kPutter || behind ? 1 : 0;
  const PlannerRow& row = PlannerRowAt(plan.row);
  const Vec3 target = ChooseAim(&p, &plan.club, row.halvings);
  plan.power = ChoosePower(&p, target, plan.club, row.bisections);
  const Vec3 w = CorrectDirection(&p, target, plan.club, plan.power, row.corrections);
  // Shown at the club's distance along the planned line, as every aim is.
  plan.aim = PointAtDistance(p.work.position, w, PlayerClubDistance(plan.club, p.powerFactor));
  GroundLieAt(hole, plan.aim.x, plan.aim.z, nullptr, &plan.aim.y);
  if (!Finite(plan.aim) || !std::isfinite(plan.power) || plan.power < 0 || plan.power > 1) {
    // Never hand the round a shot it cannot play: the putter at the cup.
    plan.club = kPutter;
    plan.aim = cup;
    plan.power = 1.0f;
  }
  hole.aim = plan.aim;
  hole.aimGround = plan.aim.y;
  plan.testShots = p.testShots;
  plan.predicted = p.last.position;
  plan.predictedLie = p.last.lie;
  return plan;
}
