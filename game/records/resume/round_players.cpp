/*
 * Keeps the single round table, CurrentRoundPlayers, and the calls that change and read it.
 * Entries are filled by index. The score calls find a player by name through FindEntry, which
 * compares the name cut to 15 characters and stops at the first empty entry, so players must sit
 * in entries 0 upward with no gaps. RemoveRoundPlayer keeps that order by moving later entries up.
 * The hole counts come from the scores and pars up to their first zero.
 */
#include "game/records/resume/round_players.h"

#include <cstring>

#include "game/records/courses/course_identity.h"
#include "platform/ce/text.h"

// Starts with every name empty and every par zero, so CourseHolesInTable reports 18 until pars are
// set.
RoundPlayers CurrentRoundPlayers = {};

namespace {

bool ValidIndex(int index) { return index >= 0 && index < kTablePlayers; }

// The entry with exactly this name; the search stops at the first empty name.
RoundPlayerEntry* FindEntry(const ce::WCHAR* fullName) {
  // A null or empty name never matches, so empty entries are never returned.
  if (fullName == nullptr || fullName[0] == 0) return nullptr;
  // Entries keep 15 characters of a name: a longer one matches its entry.
  ce::WCHAR name[kTableNameChars];
  ce::StrCopyW(name, kTableNameChars, fullName);
  for (RoundPlayerEntry& entry : CurrentRoundPlayers.players) {
    // Entries after the first empty one are not searched.
    if (entry.name[0] == 0) return nullptr;
    if (ce::StrCmpW(entry.name, name) == 0) return &entry;
  }
  return nullptr;
}

}  // namespace

void SetRoundPlayer(int index, const ce::WCHAR* name, uint32_t kind, uint32_t profileIndex) {
  if (!ValidIndex(index)) return;
  RoundPlayerEntry& entry = CurrentRoundPlayers.players[index];
  // Clears the old scores and profile before the new values go in.
  entry = {};
  ce::StrCopyW(entry.name, kTableNameChars, name != nullptr ? name : u"");
  // Kept below kProfileCount so later lookups stay inside kPlayerProfiles: an index of
  // kProfileCount + 1 is stored as 1.
  entry.profile = profileIndex % kProfileCount;
  CurrentRoundPlayers.kinds[index] = kind;
}

void SetRoundPars(const uint32_t pars[kTableHoles]) {
  std::memcpy(CurrentRoundPlayers.pars, pars, sizeof CurrentRoundPlayers.pars);
}

void SetHoleScore(int holeIndex, const ce::WCHAR* name, uint32_t strokes) {
  if (holeIndex < 0 || holeIndex >= kTableHoles) return;
  if (RoundPlayerEntry* entry = FindEntry(name)) entry->scores[holeIndex] = strokes;
}

int GetPlayerScores(const ce::WCHAR* name, uint32_t out[kTableHoles]) {
  const RoundPlayerEntry* entry = FindEntry(name);
  if (entry == nullptr) return 0;
  std::memcpy(out, entry->scores, sizeof entry->scores);
  return 1;
}

void RemoveRoundPlayer(const ce::WCHAR* name) {
  RoundPlayerEntry* entry = FindEntry(name);
  if (entry == nullptr) return;
  // The entry's position, found from its address within the array.
  const int index = static_cast<int>(entry - CurrentRoundPlayers.players);
  // Kinds move with their entries. Removing entry 1 of three players moves entries 2 and 3 to 1
  // and 2, then clears entry 3.
  for (int i = index; i + 1 < kTablePlayers; ++i) {
    CurrentRoundPlayers.players[i] = CurrentRoundPlayers.players[i + 1];
    CurrentRoundPlayers.kinds[i] = CurrentRoundPlayers.kinds[i + 1];
  }
  CurrentRoundPlayers.players[kTablePlayers - 1] = {};
  CurrentRoundPlayers.kinds[kTablePlayers - 1] = 0;
}

void ClearRoundPlayers() {
  for (RoundPlayerEntry& entry : CurrentRoundPlayers.players) entry = {};
}

const ce::WCHAR* GetRoundPlayerName(int index) {
  if (!ValidIndex(index) || CurrentRoundPlayers.players[index].name[0] == 0) return nullptr;
  return CurrentRoundPlayers.players[index].name;
}

uint32_t GetRoundPlayerKind(int index) { return ValidIndex(index) ? CurrentRoundPlayers.kinds[index] : 0; }

void SetRoundPlayerKind(int index, uint32_t kind) {
  if (ValidIndex(index)) CurrentRoundPlayers.kinds[index] = kind;
}

const PlayerProfile* GetRoundPlayerProfile(int index) {
  // An out-of-range index yields profile 0 instead of null.
  if (!ValidIndex(index)) return &kPlayerProfiles[0];
  // Reduced again here, because a table loaded from a file may carry any value.
  return &kPlayerProfiles[CurrentRoundPlayers.players[index].profile % kProfileCount];
}

void GetRoundCourse(ce::WCHAR* shortName, size_t shortChars, ce::WCHAR* longName, size_t longChars,
                    uint32_t pars[kTableHoles]) {
  if (shortName != nullptr && shortChars > 0) ce::StrCopyW(shortName, shortChars, CurrentCourse.shortName);
  if (longName != nullptr && longChars > 0) ce::StrCopyW(longName, longChars, CurrentCourse.longName);
  if (pars != nullptr) std::memcpy(pars, CurrentRoundPlayers.pars, sizeof CurrentRoundPlayers.pars);
}

int PlayedHoles(const RoundPlayerEntry& entry) {
  int played = 0;
  while (played < kTableHoles && entry.scores[played] != 0) ++played;
  return played;
}

int CourseHolesInTable() {
  int holes = 0;
  while (holes < kTableHoles && CurrentRoundPlayers.pars[holes] != 0) ++holes;
  // A table without pars is taken as a full course.
  return holes == 0 ? kTableHoles : holes;
}

// 1 or 0, from the comparison.
int PlayedAllHoles(const RoundPlayerEntry& entry) { return PlayedHoles(entry) >= CourseHolesInTable(); }
