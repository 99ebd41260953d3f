// The round's side of a saved game: what of the round in play goes into the
// saved-game records and how the round is put back from them, so that a
// resumed round goes on exactly where it was saved.
#pragma once

#include "game/golf/round/round_state.h"
#include "game/records/resume/saved_game.h"

// The round as it stands. A shot under way (in flight, or its message
// showing) is saved as not yet played: its stroke and its ball come back.
void SaveRoundState(const RoundState& r, SavedRound* out);

// Puts the saved players, holes, scoring mode and practice list into the
// round; `pars` are the course's 18 pars (0 past its last hole). A saved game
// without the extra block (an older file) holds totals that may include the
// current hole of the players who finished it: the hole is then played again
// from the tee, its strokes taken out of the totals and of `table`. True
// when the play of the current hole came back (ResumeHole goes on with it);
// false when the hole starts again (BeginHole).
bool RestoreRoundState(const SavedRound& s, const uint32_t pars[kTableHoles], RoundPlayers* table, RoundState* r);
