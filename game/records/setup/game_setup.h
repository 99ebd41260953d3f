// GameSetup: the players of a new game as the player-select screen fills
// them (184 bytes, the stored layout), and the operations on it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/types.h"

inline constexpr int kMaxPlayers = 4;
inline constexpr size_t kPlayerNameChars = 16;  // 15 characters and the NUL

inline constexpr uint32_t kPlayerHuman = 0;
inline constexpr uint32_t kPlayerComputer = 1;

struct SetupPlayer {
  ce::WCHAR name[kPlayerNameChars];
  uint32_t kind;     // 0 human, non-zero computer
  uint32_t profile;  // 0-3, an index into kPlayerProfiles
  uint32_t flags;    // 0 at creation
};

struct GameSetup {
  int32_t count;  // 1-4
  SetupPlayer players[kMaxPlayers];
  uint32_t reserved;  // 0 at creation
};
static_assert(sizeof(SetupPlayer) == 44 && sizeof(GameSetup) == 184, "stored layout");

// Clears the setup, then one human player named after the score account's
// user name (or the local player name when no account name is stored, the
// score library is absent or its database cannot be opened: the screen
// never starts without a player); the other three entries are computers of
// profile 1.
void InitGameSetup(GameSetup* setup);
// One more player (up to 4), then the default names renumbered.
void AddPlayer(GameSetup* setup);
// Removes player i (later players move up with their kind, profile and
// name), then renumbers the default names. An index outside the players,
// or removing the last one, changes nothing.
void RemovePlayer(GameSetup* setup, int index);
// Gives every player still carrying a default name (or none) the default
// of its kind and order: the k-th human the k-th human name, the k-th
// computer the k-th computer name. Typed names are kept.
void RenamePlayers(GameSetup* setup);
// The records keep a round's scores by name, so no two players of a round
// may share one: the row of the first player whose name (its first 15
// characters, case ignored, as the records compare) an earlier player
// already has; -1 when every name differs.
int RepeatedNameRow(const GameSetup* setup);
// True for an empty name and for any of the default names.
bool IsDefaultName(const ce::WCHAR* name);
