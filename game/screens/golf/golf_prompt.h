// The golf screen's " Yes / No " prompts (mulligan, save, main menu, exit)
// and the retry of a hole that failed to load.
#pragma once

#include <cstdint>

#include "game/golf/round/game_state.h"

void OpenPrompt(ShotState prompt);
void PromptInput(int x, int y, bool down);
void DrawPrompt(uint16_t* dest);
void RetryHoleLoad();
