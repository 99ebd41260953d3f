// Entering a shot sub-state.
#include "game/golf/round/shot_state.h"

// from is read before the write, so Aiming can tell a cancelled swing and a prompt can record what
// it interrupted.
void EnterShotState(RoundState* r, ShotState next) {
  const ShotState from = r->game.shot;
  switch (next) {
    case ShotState::Aiming:
      // A cancelled swing keeps the panel as it was.
      if (from != ShotState::Swinging) r->swingArmed = false;
      r->game.flags &= ~kRoundShotInProgress;
      break;
    case ShotState::Swinging:
      r->meterDoneTick = 0;
      r->meterDoneByTap = false;
      break;
    case ShotState::Flight:
      r->game.flags |= kRoundShotInProgress;
      r->launched = false;
      r->impact = false;
      r->skip = false;
      r->hazardShot = false;
      r->holed = false;
      r->fellBack = false;
      r->stepsSinceLaunch = 0;
      r->stepsSinceBounceSound = 0;
      break;
    case ShotState::Message:
    case ShotState::HoleOut:
      r->bannerFrames = kBannerFrames;
      break;
    // Every other sub-state is handled as a prompt: it remembers the sub-state it was opened from,
    // for ReturnFromPrompt.
    default:
      r->promptReturn = from;
      break;
  }
  r->game.shot = next;
}

void ReturnFromPrompt(RoundState* r) {
  const ShotState back = r->promptReturn;
  // A prompt opened from another prompt (any state ordered at or after MulliganPrompt) has nothing
  // to resume, so it returns to Aiming.
  r->game.shot = back >= ShotState::MulliganPrompt ? ShotState::Aiming : back;
}
