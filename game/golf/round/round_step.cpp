// The per-frame handlers of the shot sub-states. Nothing here draws: the
// golf screen draws after each step, teeltool autoplay and the tests never.
#include <cmath>
#include <cstdio>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/settle.h"
#include "game/golf/planner/planner.h"
#include "game/golf/round/computer_behind.h"
#include "game/golf/round/computer_skill.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_trace.h"
#include "game/golf/round/shot_state.h"
#include "game/golf/round/strokes.h"
#include "game/golf/swing/launch_shot.h"

namespace {

// A ball that has not come to rest after this many steps is stopped where
// it is: the physics ends every shot well before, this only guards a loop.
constexpr int kMaxShotSteps = 4000;
// Reaching this picture index lets the ball move; every row of kSequences contains it.
constexpr int kImpactPicture = 5;
constexpr float kNearCup = 2.6457513f;  // sqrt(7)

// Rows by strength class, columns by animPicture; -1 ends a sequence. Class 2 reaches picture 5 at
// animPicture 3.
constexpr int kSequences[3][8] = {
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0, 1, 2, 4, 5, 6, 7, -1},
    {0, 1, 4, 5, 6, -1, -1, -1},
};

// Sounds are dropped in skip mode.
void Sound(RoundState* r, const char* name) {
  if (r->hooks.sound != nullptr && !r->skip) r->hooks.sound(r->hooks.user, name);
}

// Copies ASCII into the wide message, truncated to leave room for the terminating zero.
void SetMessage(RoundState* r, const char* text) {
  size_t i = 0;
  const size_t cap = sizeof r->game.message / sizeof r->game.message[0];
  for (; i + 1 < cap && text[i] != 0; ++i) r->game.message[i] = static_cast<ce::WCHAR>(text[i]);
  r->game.message[i] = 0;
}

PlayerRecord& Current(RoundState* r) { return r->game.players[r->game.currentPlayer]; }

bool IsComputer(const PlayerRecord& p) { return (p.flags & kPlayerKindMask) == kKindComputer; }

// A computer's club, aim and power come from the planner, with its power scaled by the skill
// scatter and capped at 1; a human's come from the meter, finished here in the easy scheme unless
// putting.
void Launch(RoundState* r, uint32_t now) {
  PlayerRecord& p = Current(r);
  HumanShot shot{};
  shot.club = r->club;
  shot.spinSelection = r->spin;
  shot.powerFactor = p.powerFactor;
  if (r->computerShot) {
    const ComputerPlan plan =
        PlanComputerShot(r->ball, *r->hole, p.powerFactor, ComputerBehind(r->game, r->game.currentPlayer));
    // A planned club outside 0..kPutter becomes the putter.
    r->club = plan.club < 0 || plan.club > kPutter ? kPutter : plan.club;
    r->hole->aim = plan.aim;
    shot.club = r->club;
    r->plannedPower = plan.power;
    const SkillScatter scatter = ComputerSkillScatter(p.controlLevel, r->club);
    shot.powerFraction = std::fmin(plan.power * scatter.power, 1.0f);
    shot.error = plan.error + scatter.error;
  } else {
    const SwingResult res =
        r->meter.scheme == kSchemeEasy && r->club != kPutter ? FinishEasySwing(&r->meter) : r->meter.result;
    shot.powerFraction = res.power;
    shot.error = res.error;
  }
  // A power that is not finite or is negative launches with 0.
  if (!std::isfinite(shot.powerFraction) || shot.powerFraction < 0) shot.powerFraction = 0;
  shot.aim = r->hole->aim;
  TraceShot(*r, shot.powerFraction);
  // The stroke is counted before the ball moves, so the rest trace shows it.
  AddStroke(&p);
  const LaunchedShot out = LaunchHumanShot(&r->ball, shot);
  r->ball.curveActive = 1;
  r->ball.queryEveryStep = r->skip ? 0 : 1;
  r->animation = out.animation;
  r->strengthClass = out.strengthClass;
  r->launched = true;
  r->animPicture = 0;
  // The first swing picture comes 60 ms after launch.
  r->nextFrameTick = now + 60;
  r->impact = false;
  // A putt has no swing to wait for: the ball moves at once.
  if (out.animation == SwingAnimation::Putt) {
    Sound(r, "putting.wav");
    r->impact = true;
  } else if (out.animation == SwingAnimation::Perfect) {
    Sound(r, "res:122");
  }
  if (r->skip) r->impact = true;
}

void AdvanceAnimation(RoundState* r, uint32_t now) {
  // Once the ball moves and the sequence is over, nothing advances.
  if (r->impact && SwingPicture(*r) < 0) return;
  if (r->skip) {
    r->impact = true;
    r->animPicture = -1;
    return;
  }
  // The signed difference keeps the wait right across a tick-count wrap.
  if (static_cast<int32_t>(now - r->nextFrameTick) < 0) return;
  ++r->animPicture;
  const int picture = SwingPicture(*r);
  const bool full = r->meter.result.power > 0.7f || r->strengthClass == 0;
  // A full swing past its fourth picture advances every 20 ms instead of 60.
  r->nextFrameTick = now + ((full && r->animPicture > 3) ? 20 : 60);
  // The swish belongs to the swing; a putt has only its putting sound.
  if (picture == 4 && r->animation != SwingAnimation::Putt) Sound(r, "full_8.wav");
  if (picture == kImpactPicture) {
    r->impact = true;
    r->thinking = false;
  }
  // A sequence that ends also releases the ball, so a shot can never wait on the animation
  // forever.
  if (picture < 0) {
    r->impact = true;
    r->thinking = false;
  }
}

void FollowWithCamera(RoundState* r) {
  GameState& g = r->game;
  const Ball& b = r->ball;
  // Climbing 6 above the launch height rearms the landing camera.
  if (b.position.y > b.launchPosition.y + 6.0f) r->fellBack = false;
  // A ball falling back below that height after 5 steps switches once to the landing view aimed at
  // its predicted rest; skip mode skips the prediction.
  if (!r->fellBack && b.motion == kMotionFlight && b.velocity.y < 0 && b.position.y < b.launchPosition.y + 6.0f &&
      r->stepsSinceLaunch > 5) {
    r->fellBack = true;
    if (!r->skip) {
      r->predictedRest = PredictRest(b).position;
      g.cameraMode = kCameraLanding;
    }
  }
  // Within sqrt(7) of the cup the near-cup camera is used; leaving that range restores the
  // player's own camera mode.
  const bool near = DistanceToCup(*r->hole, b.position) < kNearCup;
  if (near && g.cameraMode != kCameraNearCup) {
    g.cameraMode = kCameraNearCup;
  } else if (!near && g.cameraMode == kCameraNearCup) {
    g.cameraMode = Current(r).cameraMode;
  }
}

void AtRest(RoundState* r) {
  r->ball.curveActive = 0;
  r->ball.queryEveryStep = 0;
  r->travelled = DistanceTravelled(r->ball);
  const SettleResult settle = SettleBall(&r->ball, *r->hole);
  if (r->ball.lie == kLieHoled) r->holed = true;
  Current(r).ball = r->ball.position;
  TraceRest(*r);
  r->skip = false;
  // A hazard defers EndShot: StepShot runs it when the message banner ends, so the penalty is
  // counted then.
  if (settle.hazard) {
    r->hazardShot = true;
    r->hazardText = settle.message;
    SetMessage(r, settle.message != nullptr ? settle.message : "O.B.");
    EnterShotState(r, ShotState::Message);
    return;
  }
  char text[64];
  std::snprintf(text, sizeof text, "Ball Traveled %3.2f Yards", static_cast<double>(r->travelled));
  EndShot(r);
  // No distance message after a hole out or the round's end.
  if (r->game.shot == ShotState::HoleOut || r->game.roundOver) return;
  SetMessage(r, text);
  EnterShotState(r, ShotState::Message);
}

void StepFlight(RoundState* r, uint32_t now) {
  if (!r->launched) Launch(r, now);
  AdvanceAnimation(r, now);
  // Until impact the ball does not step.
  if (!r->impact) return;
  const StepResult s = Step(&r->ball);
  ++r->stepsSinceLaunch;
  ++r->stepsSinceBounceSound;
  if (s.Has(kStepLanded)) {
    if (r->stepsSinceBounceSound > 5) Sound(r, "bound.wav");
    r->stepsSinceBounceSound = 0;
  }
  if (s.Has(kStepHoled)) r->holed = true;
  FollowWithCamera(r);
  // A ball at rest, or one still moving after kMaxShotSteps, is settled here; only the
  // still-moving one is stopped first.
  if (!s || r->stepsSinceLaunch >= kMaxShotSteps) {
    if (s) Stop(&r->ball);
    AtRest(r);
  }
}

// A computer's turn goes straight to Flight, where Launch plans its shot.
void StepAiming(RoundState* r) {
  GameState& g = r->game;
  if (r->bannerFrames > 0) --r->bannerFrames;
  if (g.currentPlayer < 0 || g.roundOver) return;
  if (!IsComputer(Current(r))) return;
  r->thinking = true;
  r->computerShot = true;
  EnterShotState(r, ShotState::Flight);
}

void StepSwinging(RoundState* r, uint32_t now) {
  if (r->meter.phase == kPhaseDone) {
    // A meter completed by a tap launches only kSwingStartDelayMs after that tap; the unsigned
    // difference stays right across a tick wrap.
    if (!r->meterDoneByTap || now - r->meterDoneTick >= kSwingStartDelayMs) {
      r->computerShot = false;
      EnterShotState(r, ShotState::Flight);
    }
    return;
  }
  if (!MeterTick(&r->meter)) {
    // A cancelled meter returns to Aiming; any other end launches the shot.
    if (r->meter.phase == kPhaseCancelled) {
      EnterShotState(r, ShotState::Aiming);
    } else {
      r->computerShot = false;
      EnterShotState(r, ShotState::Flight);
    }
  }
}

void StepShot(RoundState* r, uint32_t now);

}  // namespace

int SwingPicture(const RoundState& r) {
  // Any index or strength class outside the table gives -1.
  if (r.animPicture < 0 || r.animPicture >= 8 || r.strengthClass < 0 || r.strengthClass > 2) return -1;
  return kSequences[r.strengthClass][r.animPicture];
}

void RoundStep(RoundState* r, uint32_t now) {
  if (r->watch.before != nullptr) r->watch.before(r->watch.user, *r, RoundInput::kStep, false, now);
  StepShot(r, now);
  if (r->watch.after != nullptr) r->watch.after(r->watch.user, *r);
}

namespace {

void StepShot(RoundState* r, uint32_t now) {
  ++r->frames;
  switch (r->game.shot) {
    case ShotState::Aiming:
      StepAiming(r);
      break;
    case ShotState::Swinging:
      StepSwinging(r, now);
      break;
    case ShotState::Flight:
      StepFlight(r, now);
      break;
    case ShotState::Message:
      // When the banner runs out a hazard's EndShot is run, then play returns to Aiming unless
      // that ended the hole or the round.
      if (--r->bannerFrames > 0) break;
      if (r->hazardShot) {
        EndShot(r);
        if (r->game.shot == ShotState::HoleOut || r->game.roundOver) break;
      }
      EnterShotState(r, ShotState::Aiming);
      break;
    case ShotState::HoleOut:
      // At the end of the hole-out banner the next turn starts, unless the round is over.
      if (--r->bannerFrames > 0) break;
      NextTurn(r);
      if (!r->game.roundOver) EnterShotState(r, ShotState::Aiming);
      break;
    default:
      break;  // the prompts wait for the player's answer
  }
}

}  // namespace
