/*
 * Saves the round in play into one of four slot files and reads it back. SaveGame collects
 * CurrentCourse, CurrentRoundPlayers and the caller's SavedRound into a ResumeContents, turns it
 * into bytes with BuildResumeFile and writes the file whole. LoadGame runs ReadSlot, which parses
 * the file, then makes sure the course file still loads before it replaces the player table or
 * fills the round. If anything fails, the game in play is left unchanged. ListSavedGames and
 * SavedGameExists only read the slot files.
 */
#include "game/records/resume/saved_game.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/records/courses/course_identity.h"
#include "game/records/folder/game_folder.h"
#include "game/records/resume/resume_description.h"
#include "game/records/safefile/safe_file.h"
#include "platform/ce/text.h"

// Set to 1 only after the slot's file was written whole.
int SavedSlotFlags[kSaveSlots] = {};

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kSaveSlots; }

// Over when every player has finished the last hole. Without the play of
// the hole, when the first player has played every hole of the course.
bool RoundOver(const SavedRound& round) {
  // Without the extra block, the round is judged only by the first player's scores.
  if (!round.hasExtra) return PlayedAllHoles(CurrentRoundPlayers.players[0]);
  const SavedRoundExtra& x = round.extra;
  // In practice, the last hole is the last list position: count 3 and position 2 give 3 >= 3.
  // Otherwise it is currentHole reaching holes, such as 9 of 9.
  const bool lastHole = x.practice ? x.holeListPos + 1 >= x.holeListCount : round.currentHole >= round.holes;
  if (!lastHole) return false;
  // Every player up to playerCount, capped at four, must carry the holed-out bit.
  for (uint32_t i = 0; i < round.playerCount && i < kTablePlayers; ++i)
    if (!(x.players[i].flags & kSavedHoledOut)) return false;
  return true;
}

std::u16string GameFolderText() {
  ce::WCHAR* folder = GetGameFolder();
  std::u16string text = folder != nullptr ? folder : u"\\Vareded\\";
  std::free(folder);
  return text;
}

// The slot's file checked and unpacked; false when it is no saved game.
bool ReadSlot(int slot, ResumeContents* contents) {
  if (!ValidSlot(slot)) return false;
  std::vector<uint8_t> bytes;
  // Files larger than the largest possible saved game are not read.
  if (!ReadFileWhole(ResumeFilePath(slot).c_str(), kResumeMaxBytes, &bytes)) return false;
  return ParseResumeFile(bytes.data(), bytes.size(), contents) == kResumeOk;
}

std::u16string CoursePathOf(const ResumeContents& contents) {
  // The course file is found from the short name stored in the save.
  return GameFolderText() + contents.fixed.shortName + u".crs";
}

}  // namespace

std::u16string ResumeFilePath(int slot) {
  ce::WCHAR name[16];
  // Slot 0 becomes "resume1.inf".
  ce::FormatW(name, 16, u"resume%d.inf", slot + 1);
  return GameFolderText() + name;
}

int SaveGame(int slot, const SavedRound& round) {
  if (!ValidSlot(slot) || round.playerCount < 1 || round.playerCount > kTablePlayers) return 0;
  // A round that is over has nothing to save.
  if (RoundOver(round)) return 0;
  // Capped at 17, so played + 1 is always a hole number from 1 to 18.
  const int played = std::min(PlayedHoles(CurrentRoundPlayers.players[0]), kTableHoles - 1);

  auto contents = std::make_unique<ResumeContents>();
  ResumeFixedPart& fixed = contents->fixed;
  // Zeroing first leaves the unused characters and the reserved bytes at zero.
  fixed = {};
  fixed.magic = kResumeMagic;
  ce::StrCopyW(fixed.longName, 64, CurrentCourse.longName);
  ce::StrCopyW(fixed.shortName, 32, CurrentCourse.shortName);
  ce::SYSTEMTIME now = {};
  ce::GetLocalTime(&now);
  // The hole the round goes on with (a practice list need not start at 1).
  const uint32_t next =
      round.currentHole >= 1 && round.currentHole <= kTableHoles ? round.currentHole : static_cast<uint32_t>(played + 1);
  // next is always 1-18, so next - 1 indexes pars safely. With currentHole 0 and four holes
  // played, next is 5 and the par comes from index 4.
  FormatResumeDescription(fixed.description, 64, now, next, CurrentRoundPlayers.pars[next - 1]);
  ce::StrCopyW(fixed.firstPlayer, 16, CurrentRoundPlayers.players[0].name);
  // A snapshot of the table, with profile indices brought into range.
  fixed.table = CurrentRoundPlayers;
  for (RoundPlayerEntry& entry : fixed.table.players) entry.profile %= kProfileCount;
  if (CurrentCourse.emblemBytes > 0 && CurrentCourse.emblemMaskBytes > 0) {
    contents->picture.assign(CurrentCourse.emblem, CurrentCourse.emblem + CurrentCourse.emblemBytes);
    contents->mask.assign(CurrentCourse.emblemMask, CurrentCourse.emblemMask + CurrentCourse.emblemMaskBytes);
  }
  contents->header = {kRoundStateVersion, round.playerCount, round.holes, round.flags, round.currentHole};
  // All four records are copied; BuildResumeFile writes only the first header.players.
  std::memcpy(contents->players, round.players, sizeof contents->players);
  contents->hasExtra = round.hasExtra;
  contents->extra = round.extra;

  const std::vector<uint8_t> bytes = BuildResumeFile(*contents);
  // A failed write returns before the slot flag is set.
  if (!WriteFileWhole(ResumeFilePath(slot).c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()))) return 0;
  SavedSlotFlags[slot] = 1;
  return 1;
}

int LoadGame(int slot, SavedRound* round) {
  auto contents = std::make_unique<ResumeContents>();
  if (!ReadSlot(slot, contents.get())) return 0;
  const std::u16string coursePath = CoursePathOf(*contents);
  // The course file is checked before CurrentCourse is touched.
  if (!FileExists(coursePath.c_str())) return 0;
  // A course file that no longer reads leaves the course in play as it was.
  auto previous = std::make_unique<CourseIdentity>(CurrentCourse);
  if (!LoadCourseIdentity(coursePath.c_str())) {
    CurrentCourse = *previous;
    return 0;
  }
  // The table is replaced only after the course has loaded.
  CurrentRoundPlayers = contents->fixed.table;
  for (RoundPlayerEntry& entry : CurrentRoundPlayers.players) entry.profile %= kProfileCount;

  *round = {};
  round->playerCount = contents->header.players;
  round->holes = contents->header.holes;
  round->flags = contents->header.flags;
  round->currentHole = contents->header.currentHole;
  // ParseResumeFile has already limited header.players to 1-4.
  std::memcpy(round->players, contents->players, contents->header.players * sizeof(SavedPlayerState));
  round->hasExtra = contents->hasExtra;
  round->extra = contents->extra;
  return 1;
}

int ListSavedGames(SavedGameInfo out[kSaveSlots]) {
  int present = 0;
  auto contents = std::make_unique<ResumeContents>();
  for (int slot = 0; slot < kSaveSlots; ++slot) {
    SavedGameInfo& info = out[slot];
    // Each entry is reset, so a slot that fails to read reports present 0.
    info = {};
    if (!ReadSlot(slot, contents.get())) continue;
    info.present = 1;
    ce::StrCopyW(info.longName, 64, contents->fixed.longName);
    ce::StrCopyW(info.shortName, 32, contents->fixed.shortName);
    ce::StrCopyW(info.description, 64, contents->fixed.description);
    ce::StrCopyW(info.firstPlayer, 16, contents->fixed.firstPlayer);
    info.currentHole = contents->header.currentHole;
    ++present;
  }
  return present;
}

int SavedGameExists(int slot) {
  auto contents = std::make_unique<ResumeContents>();
  // Unlike ListSavedGames, this also requires the course file to exist.
  return ReadSlot(slot, contents.get()) && FileExists(CoursePathOf(*contents).c_str());
}
