// What the golf screen plugs into the round: the hole load with the
// game's textures, sounds, the window title, and the records.
#pragma once

#include "game/golf/round/round_state.h"

RoundHooks GolfRoundHooks();
// The round's players and pars into the records' round table (new round).
void StartRoundRecords(const RoundState& r);
// Saves the round into the first saved-game slot; true when saved.
bool SaveRound(const RoundState& r);
// Loads the first saved game into the round (players, totals, holes, the
// play of the current hole); false when there is none, nothing of the round
// then changed. *midHole is set when the current hole goes on as it was
// (ResumeHole), cleared when it starts again from the tee (BeginHole).
bool ResumeRound(RoundState* r, bool* midHole);
// The options dialog's pick-up choice, handed to the round: set when the
// round starts or resumes and whenever the dialog is applied.
void ApplyPickUpOption(GameState* g);
