// The score files: per course (GameFolder + short name + ".sco": last ten
// totals of up to 50 names and the five best rounds) and overall
// ("golfscore.sco": the five longest drives). Both are held in memory for
// the life of the game and written whole, never in place.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/types.h"

inline constexpr uint32_t kScoreMagic = 0x20010122;
inline constexpr int kHistoryEntries = 50;
inline constexpr int kHistoryTotals = 10;
inline constexpr int kRankEntries = 5;
inline constexpr size_t kScoreNameChars = 16;  // 15 characters and the NUL

struct HistoryEntry {
  uint32_t stamp;                   // MinuteStamp of the last use
  ce::WCHAR name[kScoreNameChars];  // empty: free entry
  uint32_t totals[kHistoryTotals];  // oldest first, 0 = empty
};

struct RankEntry {
  ce::WCHAR name[kScoreNameChars];  // empty: free
  int32_t value;
};

struct CourseScoreFile {
  uint32_t magic;
  uint32_t par;
  HistoryEntry history[kHistoryEntries];
  RankEntry best[kRankEntries];  // lowest first
};

struct OverallScoreFile {
  uint32_t magic;
  RankEntry drives[kRankEntries];  // longest first
};
static_assert(sizeof(HistoryEntry) == 76 && sizeof(RankEntry) == 36, "stored layout");
static_assert(sizeof(CourseScoreFile) == 3988 && sizeof(OverallScoreFile) == 184, "stored layout");

struct ScoreFileSet {
  CourseScoreFile course = {};
  OverallScoreFile overall = {};
  // Short name of the course whose scores `course` holds.
  ce::WCHAR courseName[64] = {};
  // Set when a result entered `course` since it was loaded or saved.
  int courseChanged = 0;
  // While set (by the network side of a round) no best round or longest
  // drive is recorded; the round clears it at the start of every turn of a
  // network round.
  int recordsBlocked = 0;
};

// The score files of the running game's course, as the files on the device hold them.
extern ScoreFileSet ScoreFiles;

// Reads the course's score file. A missing, short, oversized or foreign file
// gives an empty record with par and magic set; a damaged file on disk is
// left alone until a real result is saved, and then set aside under a dated
// name (SetAsideDamagedFile) before the new one is written. A file that
// exists but cannot be read also gives an empty record, and that file is
// never written over (its history may be whole).
void LoadCourseScores(const ce::WCHAR* shortName, uint32_t par);
// Writes ScoreFiles.course whole; 1 when written, 0 when not (the file on disk
// stays as it was, no course is loaded, or its file could not be read).
int SaveCourseScores();

// 1 when loaded or started empty; 0 on a read failure (nothing changes). A
// damaged file (wrong size, magic or names) is set aside under a dated name
// and an empty table started; no other record is touched. When it cannot be
// moved, the table starts empty and is never written over that file.
int LoadOverallScores();
// Writes ScoreFiles.overall whole; 1 when all 184 bytes are in place.
int SaveOverallScores();

// Checks a score file's bytes (teeltool, fuzzing): 1 when it is a course
// score file (*course filled) or overall score file (*overall filled), by
// size, magic and names ending in their fields; 0 with *reason set otherwise.
// Null outputs are skipped.
int ParseCourseScoreFile(const uint8_t* bytes, size_t size, CourseScoreFile* course, const char** reason);
int ParseOverallScoreFile(const uint8_t* bytes, size_t size, OverallScoreFile* overall, const char** reason);

// Plugs LoadCourseScores and LoadOverallScores into the course identity's
// loader slots, so that loading a course loads its scores.
void InstallScoreFileLoaders();
