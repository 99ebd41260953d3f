// The round set-up values the start screens write and the golf screen reads
// when the round begins: practice and resume flags, the course, the holes,
// the scoring mode and the players.
#pragma once

#include <cstdint>

#include "game/records/courses/course_catalogue.h"
#include "game/records/setup/game_setup.h"
#include "game/records/setup/player_profile.h"

inline constexpr int kRoundHoles = 18;
inline constexpr uint32_t kStrokePlay = 0;
inline constexpr uint32_t kMatchPlay = 1;

struct RoundPlayer {
  ce::WCHAR name[kPlayerNameChars];
  uint32_t kind;
  const PlayerProfile* profile;
  uint32_t controlLevel;  // 1-4: the profile's, or a computer's chosen level
};

struct RoundSetup {
  uint32_t practice;  // 0 normal round, 1 practice
  uint32_t resume;    // 1 when the round continues the first saved game
  ce::WCHAR coursePath[kCoursePathChars];
  uint8_t holes[kRoundHoles];  // hole numbers (1-based) in playing order
  uint32_t holeCount;
  uint32_t startHole;    // in practice the first listed hole, else 1
  uint32_t scoringMode;  // 0 stroke play, 1 match play
  uint32_t playerCount;
  RoundPlayer players[kMaxPlayers];
};

// Chosen on the start screens and read by the golf screen when it enters.
extern RoundSetup RoundSetupValues;

// Clears the four 18-entry tables of round state the title starts from.
void ClearRoundTables();

// Gives the round's players 0..count-1 the setup's names (at most 15
// characters), kinds, profiles and the profiles' control levels; later slots
// are left as they are.
void ApplyGameSetup(const GameSetup* setup);

// The computer players' skill chosen on the player-select screen: the r-th
// computer player of the round (in player order) gets control level
// levels[r] (1-4); computers beyond the given levels take the last one.
void ApplyComputerLevels(const uint32_t* levels, int count);
