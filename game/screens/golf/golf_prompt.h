// The golf screen's " Yes / No " prompts (mulligan, save, main menu, exit)
// and the answer to the box of a hole that failed to load.
#pragma once

#include <cstdint>

#include "game/golf/round/game_state.h"

void OpenPrompt(ShotState prompt);
void PromptInput(int x, int y, bool down);
void DrawPrompt(uint16_t* dest);
// Retry loads the hole again (a new box if it fails again); ignore leaves
// the hole unplayed and goes on; abort has posted the quit, which ends the
// program at the main loop.
void AnswerFailedLoad();
