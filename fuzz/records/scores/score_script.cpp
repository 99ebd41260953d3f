/*
 * Drives the score records through a fuzz script, checking rules as it goes. Each operation byte,
 * taken modulo 16, picks one of sixteen actions on the shared ScoreFiles state or the round, and
 * that action reads its own arguments from the same reader. After the actions that change a ranked
 * table, the code checks that a table whose named entries were in order stays in order. It also
 * checks that the two history lookups agree and that a save followed by a load gives back the same
 * bytes. The loop stops after 64 operations or when the bytes run out, and saves are capped at
 * four per run.
 */
#include "fuzz/records/scores/score_script.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/media/picture/pixel.h"
#include "game/records/resume/round_players.h"
#include "game/records/scores/history.h"
#include "game/records/scores/rank_table.h"
#include "game/records/scores/reset_records.h"
#include "game/records/scores/round_records.h"
#include "game/records/scores/score_files.h"
#include "game/records/scores/score_list.h"
#include "game/screens/scoreboard/round_link.h"
#include "game/services/media_hooks.h"
#include "platform/ce/text.h"

namespace {

// Aborting at once means the first broken rule ends the run, whatever the script would do next.
void Check(bool rule) {
  if (!rule) std::abort();
}

// A player name: one the script spells, a few fixed ones (case and length
// matter), or one of the names the loaded files hold, read as the round
// would hold it (15 characters at most).
struct Name {
  // The array is zero-initialised, so 24 slots always leave room for the terminator after the 23
  // characters that can be spelled.
  ce::WCHAR text[24] = {};
};

Name ReadName(ScriptReader* in) {
  // The two long names agree in their first 15 characters, so a name cut to the round's length can
  // collide with another one.
  static const ce::WCHAR* const kFixed[] = {u"Ann", u"ANN", u"Maximilian Longname", u"Maximilian Long", u""};
  Name name;
  const uint8_t pick = in->Byte();
  const uint8_t index = in->Byte();
  // Values 0 to 3 of pick take a fixed name or a name from the loaded files, and value 4 spells
  // one out; for example, pick 9 gives 9 % 5 = 4, which spells.
  switch (pick % 5) {
    case 0:
      ce::StrCopyW(name.text, 24, kFixed[index % 5]);
      break;
    case 1:
      // The index wraps over the history slots, so any byte lands on a slot, whether that slot is
      // named or empty.
      ce::StrCopyW(name.text, kScoreNameChars, ScoreFiles.course.history[index % kHistoryEntries].name);
      break;
    case 2:
      ce::StrCopyW(name.text, kScoreNameChars, ScoreFiles.course.best[index % kRankEntries].name);
      break;
    case 3:
      ce::StrCopyW(name.text, kScoreNameChars, ScoreFiles.overall.drives[index % kRankEntries].name);
      break;
    default:
      // Spelled out, up to 23 characters of 16 bits each.
      for (int i = 0; i < index % 24; ++i) name.text[i] = static_cast<ce::WCHAR>(in->Word());
      break;
  }
  return name;
}

// Named entries in order. A damaged file may hold them in any order, and
// the tables keep that order: an insert must not break an order that held.
bool InOrder(const RankEntry* table, RankOrder order) {
  // This points at the previous named entry; unnamed slots are skipped, so gaps never count as
  // disorder, and equal values pass in either order.
  const RankEntry* last = nullptr;
  for (int i = 0; i < kRankEntries; ++i) {
    if (table[i].name[0] == 0) continue;
    if (last != nullptr && order == kLowerFirst && last->value > table[i].value) return false;
    if (last != nullptr && order == kHigherFirst && last->value < table[i].value) return false;
    last = &table[i];
  }
  return true;
}

void Insert(ScriptReader* in) {
  const uint8_t which = in->Byte();
  const Name name = ReadName(in);
  const int32_t value = static_cast<int32_t>(in->Long());
  // Bit 0 picks the table and bit 1 picks the order; for example, which = 3 tests the drives table
  // with higher values first.
  RankEntry* table = which & 1 ? ScoreFiles.overall.drives : ScoreFiles.course.best;
  const RankOrder order = which & 2 ? kHigherFirst : kLowerFirst;
  // This is taken before the insert, because a damaged file may already be out of order, and only
  // an order that held is required to hold afterwards.
  const bool wasInOrder = InOrder(table, order);
  const int position = InsertRank(table, order, name.text, value);
  // A position of -1 means the entry was not kept, and then nothing more is checked.
  Check(position >= -1 && position < kRankEntries);
  if (position >= 0) {
    Check(table[position].value == value);
    // The name is cut here to the table's length, so the comparison matches the form the table
    // stores.
    ce::WCHAR kept[kScoreNameChars];
    ce::StrCopyW(kept, kScoreNameChars, name.text);
    Check(ce::StrCmpW(table[position].name, kept) == 0);
  }
  Check(!wasInOrder || InOrder(table, order));
}

void History(ScriptReader* in, bool add) {
  const Name name = ReadName(in);
  const uint32_t total = in->Word();
  if (add) AddRoundToHistory(name.text, total);
  uint32_t* copy = GetHistory(name.text);
  const HistoryEntry* entry = FindHistoryEntry(name.text, 0);
  // Both lookups must find the player, or neither may.
  Check((copy == nullptr) == (entry == nullptr));
  if (copy != nullptr) Check(std::memcmp(copy, entry->totals, sizeof entry->totals) == 0);
  // A name starting with zero is exempt, so adding it need not create an entry.
  if (add && name.text[0] != 0) {
    Check(copy != nullptr);
    Check(std::find(copy, copy + kHistoryTotals, total) != copy + kHistoryTotals);
  }
  // The copy is released with free, which also accepts a null pointer.
  std::free(copy);
}

// Saving writes the record whole; loading it back gives the same record.
void SaveAndReload(ScriptReader* in) {
  if (in->Byte() & 1) {
    const OverallScoreFile held = ScoreFiles.overall;
    if (!SaveOverallScores()) return;
    // The record is cleared before loading, so the comparison cannot pass on leftover state.
    ScoreFiles.overall = {};
    Check(LoadOverallScores() == 1);
    Check(std::memcmp(&held, &ScoreFiles.overall, sizeof held) == 0);
  } else {
    const CourseScoreFile held = ScoreFiles.course;
    if (!SaveCourseScores()) return;
    // A successful course save must leave the course record marked unchanged.
    Check(ScoreFiles.courseChanged == 0);
    LoadCourseScores(u"meadow", held.par + 1);
    Check(std::memcmp(&held, &ScoreFiles.course, sizeof held) == 0);
  }
}

void Rank(ScriptReader* in) {
  // The count runs from 0 to 5 and is clamped to the table's width for the checks below.
  const int count = in->Byte() % 6;
  RankRow rows[kTablePlayers] = {};
  RankPlayers(count, rows);
  const int shown = std::clamp(count, 0, kTablePlayers);
  uint32_t seen = 0;
  for (int i = 0; i < shown; ++i) {
    Check(rows[i].player < static_cast<uint32_t>(shown));
    seen |= 1u << rows[i].player;
    if (i > 0) Check(rows[i - 1].compareTotal <= rows[i].compareTotal);
  }
  // Every shown player must appear exactly once; for example, with 3 players shown, the mask must
  // be 0b111 = 7.
  Check(seen == (1u << shown) - 1);
}

void Draw(ScriptReader* in) {
  // The buffer is static, so it is allocated once for the whole run rather than once per
  // operation.
  static std::vector<uint16_t> screen(kScreenPixels);
  // The cast through int16_t lets positions go negative; for example, the word 0xFFFF becomes -1.
  const int x = static_cast<int16_t>(in->Word());
  const int y = static_cast<int16_t>(in->Word());
  DrawHighScoreTables(screen.data(), x, y);
  const uint8_t count = in->Byte();
  // The list as it is drawn from the tables held, sound or not.
  DrawScoreList(Media.verdanaFont, screen.data(), ScoreFiles.course.best, count % 6, ScoreFiles.course.par, 1, 0xFFFF);
  DrawScoreList(Media.verdanaFont, screen.data(), ScoreFiles.overall.drives, count % 6, 0, 0, 0xFFFF);
}

}  // namespace

void RunScoreScript(ScriptReader* in, int64_t* now) {
  // A round does a few dozen of these; more only slow the fuzzer down.
  constexpr int kMostOperations = 64;
  // Each save writes files, so only the first four per script are run.
  constexpr int kMostSaves = 4;
  int saves = 0;
  for (int done = 0; done < kMostOperations && !in->Done(); ++done) {
    switch (in->Byte() % 16) {
      case 0:
        History(in, true);
        break;
      case 1:
        History(in, false);
        break;
      case 2: {
        const Name name = ReadName(in);
        const bool wasInOrder = InOrder(ScoreFiles.course.best, kLowerFirst);
        RecordBestRound(name.text, in->Word());
        Check(!wasInOrder || InOrder(ScoreFiles.course.best, kLowerFirst));
        break;
      }
      case 3: {
        const Name name = ReadName(in);
        const bool wasInOrder = InOrder(ScoreFiles.overall.drives, kHigherFirst);
        RecordLongestDrive(name.text, in->Word());
        Check(!wasInOrder || InOrder(ScoreFiles.overall.drives, kHigherFirst));
        break;
      }
      case 4:
        Insert(in);
        break;
      case 5:
        if (++saves <= kMostSaves) {
          SaveAndReload(in);
        } else {
          // Even after the cap, the argument byte is still consumed, so the operations that follow
          // read the same bytes either way.
          in->Byte();
        }
        break;
      case 6: {
        const int index = in->Byte() % 5;
        const Name name = ReadName(in);
        SetRoundPlayer(index, name.text, in->Byte() % 5, in->Byte() % 5);
        break;
      }
      case 7: {
        const int hole = in->Byte() % 20;
        const Name name = ReadName(in);
        SetHoleScore(hole, name.text, in->Byte());
        break;
      }
      case 8:
        CommitRound();
        break;
      case 9:
        Rank(in);
        break;
      case 10:
        Draw(in);
        break;
      case 11:
        *now += 60 * static_cast<int64_t>(in->Word());
        break;
      case 12:
        ScoreFiles.recordsBlocked = in->Byte() & 1;
        break;
      case 13: {
        uint32_t pars[kTableHoles] = {};
        // Each par falls between 0 and 6.
        for (uint32_t& par : pars) par = in->Byte() % 7;
        SetRoundPars(pars);
        break;
      }
      case 14: {
        RankRoundPlayers(in->Byte() % 6);
        break;
      }
      default:
        // Only one of the 256 argument values clears the records.
        if (in->Byte() == 0xA5) ResetRecords();  // rare: it clears everything
        break;
    }
  }
}
