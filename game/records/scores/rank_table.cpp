/*
 * Keeps five-entry rank tables. InsertRank compacts a table by dropping unnamed entries and values
 * outside 1-699, then shifts later entries down to make room for the new one. RecordBestRound
 * feeds the course's best rounds and RecordLongestDrive the overall drives. Each first updates the
 * network user's course record.
 */
#include "game/records/scores/rank_table.h"

#include "game/records/courses/course_identity.h"
#include "game/records/stats/player_records.h"
#include "platform/ce/text.h"

namespace {

bool Kept(const RankEntry& entry) { return entry.name[0] != 0 && entry.value >= 1 && entry.value <= 699; }

bool Beats(RankOrder order, int32_t value, int32_t other) {
  return order == kLowerFirst ? value < other : value > other;
}

}  // namespace

int InsertRank(RankEntry table[kRankEntries], RankOrder order, const ce::WCHAR* name, int32_t value) {
  int used = 0;
  for (int i = 0; i < kRankEntries; ++i)
    if (Kept(table[i])) table[used++] = table[i];
  for (int i = used; i < kRankEntries; ++i) table[i] = {};

  int position = -1;
  // Ties do not beat. For example, 72 put into {70, 72, 75} lowest-first lands at position 2,
  // after the existing 72.
  for (int i = 0; i < used && position < 0; ++i)
    if (Beats(order, value, table[i].value)) position = i;
  if (position < 0) {
    if (used == kRankEntries) return -1;
    position = used;
  }
  // When the table is full, this shift drops the last entry.
  for (int i = kRankEntries - 1; i > position; --i) table[i] = table[i - 1];
  table[position] = {};
  ce::StrCopyW(table[position].name, kScoreNameChars, name != nullptr ? name : u"");
  table[position].value = value;
  return position;
}

int RecordBestRound(const ce::WCHAR* name, uint32_t total) {
  if (ScoreFiles.recordsBlocked || name == nullptr || name[0] == 0) return 0;
  // The network user's course record is updated before the table insert, whether or not the round
  // enters the table.
  if (IsNetworkUser(name)) UpdateCourseRecord(kBestRoundRecord, CurrentCourse.number, total);
  if (InsertRank(ScoreFiles.course.best, kLowerFirst, name, static_cast<int32_t>(total)) < 0) return 0;
  ScoreFiles.courseChanged = 1;
  return 1;
}

int RecordLongestDrive(const ce::WCHAR* name, uint32_t distance) {
  if (distance < 100 || distance > 500 || ScoreFiles.recordsBlocked || name == nullptr || name[0] == 0) return 0;
  if (!LoadOverallScores()) return 0;
  if (IsNetworkUser(name)) UpdateCourseRecord(kLongestDriveRecord, CurrentCourse.number, distance);
  const int position = InsertRank(ScoreFiles.overall.drives, kHigherFirst, name, static_cast<int32_t>(distance));
  if (position >= 0) SaveOverallScores();
  // The file is saved whenever the drive entered the table at all, but 1 is returned only for
  // first place.
  return position == 0;
}
