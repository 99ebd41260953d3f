// The default player names: "Human1".."Human4" and "Computer1".."Computer4";
// the first human name becomes the local player's name whenever the start
// screens initialise.
#pragma once

#include "game/records/setup/game_setup.h"

struct DefaultNameLists {
  ce::WCHAR human[kMaxPlayers][kPlayerNameChars];
  ce::WCHAR computer[kMaxPlayers][kPlayerNameChars];
};

// The start screens offer the same names to every round of the run.
extern DefaultNameLists DefaultNames;

// Puts the local player name (NetworkUserName) into the first human name.
void InitDefaultNames();
