// Swing input.
#include "game/golf/round/round_input.h"

#include "game/golf/hole/hole.h"
#include "game/golf/round/shot_state.h"

namespace {

// Takes one press or lift by the shot sub-state; with no current player or a finished round
// nothing is taken. In Aiming only a press counts, and only with the swing armed and a player who
// is not the computer.
bool TakeSwingInput(RoundState* r, bool down, uint32_t now) {
  GameState& g = r->game;
  if (g.currentPlayer < 0 || g.roundOver) return false;
  PlayerRecord& p = g.players[g.currentPlayer];
  switch (g.shot) {
    case ShotState::Aiming: {
      if (!down || !r->swingArmed || (p.flags & kPlayerKindMask) == kKindComputer) return false;
      // A player kind of 2 or more outside network mode gets a message instead of a swing.
      if ((p.flags & kPlayerKindMask) >= 2 && !(g.flags & kRoundNetwork)) {
        static const char kText[] = "Not in network mode";
        for (size_t i = 0; i < sizeof kText; ++i) g.message[i] = static_cast<ce::WCHAR>(kText[i]);
        EnterShotState(r, ShotState::Message);
        return true;
      }
      SwingStart s{};
      s.scheme = r->swingScheme;
      s.club = r->club;
      s.controlLevel = p.controlLevel;
      s.powerFactor = p.powerFactor;
      s.powerLevel = p.powerLevel;
      // The meter starts with this player's levels, the chosen club and the ball's distance to the
      // cup.
      s.cupDistance = DistanceToCup(*r->hole, r->ball.position);
      s.calibratedSpeed = r->calibratedSpeed;
      EnterShotState(r, ShotState::Swinging);
      StartSwing(&r->meter, s);
      return true;
    }
    case ShotState::Swinging:
      // A tap that completes the meter stores its tick, so StepSwinging waits kSwingStartDelayMs
      // before the launch.
      if (SwingTap(&r->meter, down)) {
        r->meterDoneTick = now;
        r->meterDoneByTap = true;
      }
      return true;
    case ShotState::Flight:
      // A press in flight sets skip: no sounds, no swing pictures. A lift there is not taken.
      if (down) r->skip = true;
      return down;
    default:
      return false;
  }
}

}  // namespace

bool RoundSwingInput(RoundState* r, bool down, uint32_t now) {
  if (r->watch.before != nullptr) r->watch.before(r->watch.user, *r, RoundInput::kSwing, down, now);
  const bool taken = TakeSwingInput(r, down, now);
  if (r->watch.after != nullptr) r->watch.after(r->watch.user, *r);
  return taken;
}
