// The round's flow: set-up from the player-selection values, holes, turns,
// the end of a shot, hole out and the end of the round.
#pragma once

#include "game/golf/round/round_state.h"
#include "game/records/setup/round_setup.h"

// Power factor of a profile power level.
float PowerFactorForLevel(uint32_t powerLevel);
// Fills the players and holes from the set-up; slots past the player count
// are absent. `pars` holds the course's par per hole (courseHoles of them).
void SetUpRound(RoundState* r, const RoundSetup& setup, const uint8_t* pars, int courseHoles);
// Loads hole `number`, puts every ball on the tee with 0 strokes, resets the
// per-hole flags and the tee order and starts the first turn. False when
// the hole could not be loaded (the round waits on Aiming with no player).
bool BeginHole(RoundState* r, int number);
// Loads the current hole of a restored round and goes on with its play as
// it was saved: balls where they lay (a player without a stroke on the tee),
// the saved player's turn, or the turn after a saved hole out. False when
// the hole could not be loaded.
bool ResumeHole(RoundState* r);
// The first hole of the round (or of the practice list).
bool BeginRound(RoundState* r);
// Places the ball, proposes club and aim, selects the camera, resets the
// spin and the meter windows; the turn-started hook names the player.
void StartTurn(RoundState* r);
// The shot has ended: sounds, statistics, penalties, hole out or next turn.
void EndShot(RoundState* r);
// The next player, or the next hole, or the end of the round.
void NextTurn(RoundState* r);
// The mulligan prompt answered yes.
bool MulliganAccepted(RoundState* r);
// A hole that failed to load, tried again.
bool RetryHole(RoundState* r);
// Leaves a hole that could not be loaded unplayed (no one scores on it) and
// goes on with the next one, or ends the round after the last. False when
// no hole load has failed.
bool SkipHole(RoundState* r);
// The options dialog's "Pick up at par + 5" as it reaches the round in play:
// playOut when unticked. False (and nothing recorded) when it is as it was.
bool SetPlayOut(RoundState* r, bool playOut);
// The hole's par (3 when unknown).
int HolePar(const GameState& g, int number);
// Writes the round-end trace line.
void TraceRoundEnd(const RoundState& r);
