// Saving the round in play into one of four slot files and loading it back,
// and the list of the slots for the title. The round hands its state over as
// the stored-form records and takes it back the same way.
#pragma once

#include <cstdint>
#include <string>

#include "game/records/resume/resume_file.h"

inline constexpr int kSaveSlots = 4;

// The round state a saved game keeps besides the player table
// (CurrentRoundPlayers) and the course (CurrentCourse).
struct SavedRound {
  uint32_t playerCount;  // 1-4
  uint32_t holes;        // holes of the round
  uint32_t flags;        // the round's flags word
  uint32_t currentHole;
  SavedPlayerState players[kTablePlayers];
  bool hasExtra;  // written by this game; an older file has none
  SavedRoundExtra extra;
};

// Slot state: set when a save into the slot succeeded in this run (kept
// for the whole run, whichever screen saves).
extern int SavedSlotFlags[kSaveSlots];

// GameFolder + "resume1.inf" .. "resume4.inf" for slots 0-3.
std::u16string ResumeFilePath(int slot);

// Saves the round: CurrentRoundPlayers, CurrentCourse and `round`. 0 when
// the round is over (every player has finished its last hole; for a round
// without the play of the hole, the first player has played every hole of
// the course, 18 or 9 on a nine-hole course), the slot is outside 0-3, the
// round holds no player, or the file could not be written whole (then the
// previous file stays as it was). 1 saved.
int SaveGame(int slot, const SavedRound& round);

// Loads a saved game: the course identity from GameFolder + short name +
// ".crs" (which also loads the course's score files), CurrentRoundPlayers,
// and `round`. 0 when the slot holds no valid saved game or the course is
// gone; then nothing of the round in play is changed. 1 loaded.
int LoadGame(int slot, SavedRound* round);

// What the title lists for a slot, read without loading the course.
struct SavedGameInfo {
  int present;  // 1 when the slot holds a valid saved game
  ce::WCHAR longName[64];
  ce::WCHAR shortName[32];
  ce::WCHAR description[64];
  ce::WCHAR firstPlayer[16];
  uint32_t currentHole;
};
// Fills one entry per slot; the result is the number of valid slots.
int ListSavedGames(SavedGameInfo out[kSaveSlots]);
// 1 when the slot holds a valid saved game.
int SavedGameExists(int slot);
