// The default player names: "Human1".."Human4" and "Computer1".."Computer4";
// the first human name becomes the local player's name whenever the start
// screens initialise.
#pragma once

#include "game/records/setup/game_setup.h"

extern ce::WCHAR HumanNames[kMaxPlayers][kPlayerNameChars];
extern ce::WCHAR ComputerNames[kMaxPlayers][kPlayerNameChars];

// Puts the local player name (NetworkUserName) into the first human name.
void InitDefaultNames();
