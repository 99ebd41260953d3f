// RoundPlayers: the round's player table (pars, kinds, names, hole scores
// and profiles of the four players), kept here as the saved game stores it
// (520 bytes, the profile as its index 0-3), with the operations the round
// and the scoreboard use on it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/records/setup/player_profile.h"
#include "platform/ce/types.h"

inline constexpr int kTablePlayers = 4;
inline constexpr int kTableHoles = 18;
inline constexpr size_t kTableNameChars = 16;  // 15 characters and the NUL

struct RoundPlayerEntry {
  ce::WCHAR name[kTableNameChars];  // empty: no player
  uint32_t scores[kTableHoles];     // strokes per hole, 0 = not yet played
  uint32_t profile;                 // index into kPlayerProfiles
};

struct RoundPlayers {
  uint32_t pars[kTableHoles];
  uint32_t kinds[kTablePlayers];  // 0 human, 1 computer, 2 and 3 network kinds
  RoundPlayerEntry players[kTablePlayers];
};
static_assert(sizeof(RoundPlayerEntry) == 108 && sizeof(RoundPlayers) == 520, "stored layout");

// The table of the round in play: one round at a time, shared by the
// screens that show it and the records that save it.
extern RoundPlayers CurrentRoundPlayers;

// Fills entry i for a new round: name (at most 15 characters), kind and
// profile index; the scores are cleared. An index outside 0-3 does nothing.
void SetRoundPlayer(int index, const ce::WCHAR* name, uint32_t kind, uint32_t profileIndex);
// Copies the course's 18 pars into the table.
void SetRoundPars(const uint32_t pars[kTableHoles]);

// Names are matched exactly, in entry order; a search stops at the first
// empty name. A hole index outside 0-17 or an unknown name does nothing.
void SetHoleScore(int holeIndex, const ce::WCHAR* name, uint32_t strokes);
// Copies the player's 18 scores; 0 (out untouched) for an unknown name.
int GetPlayerScores(const ce::WCHAR* name, uint32_t out[kTableHoles]);
// Later entries move up by one; the last entry is cleared.
void RemoveRoundPlayer(const ce::WCHAR* name);
// Clears the four entries (names, scores, profiles); pars and kinds stay.
void ClearRoundPlayers();
// Entry i's name, or null when it is empty or i is outside 0-3.
const ce::WCHAR* GetRoundPlayerName(int index);
uint32_t GetRoundPlayerKind(int index);
void SetRoundPlayerKind(int index, uint32_t kind);
// The profile record of entry i (profile 0 for an index outside 0-3).
const PlayerProfile* GetRoundPlayerProfile(int index);
// Copies the current course's short and long names (cut to the buffers,
// always terminated) and the 18 pars of the table; null outputs are skipped.
void GetRoundCourse(ce::WCHAR* shortName, size_t shortChars, ce::WCHAR* longName, size_t longChars,
                    uint32_t pars[kTableHoles]);

// Holes played by entry i: scores up to the first zero, at most 18.
int PlayedHoles(const RoundPlayerEntry& entry);
// Holes of the course in the table: the pars up to the first zero (1-18).
int CourseHolesInTable();
// 1 when the entry has played every hole of the course (18, or 9 on a
// nine-hole course).
int PlayedAllHoles(const RoundPlayerEntry& entry);
