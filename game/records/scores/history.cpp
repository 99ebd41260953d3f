/*
 * Keeps a history of round totals per name in ScoreFiles.course.history and matches names ignoring
 * case. FindHistoryEntry is the shared lookup. AddRoundToHistory creates entries on demand and
 * marks the course file changed. GetHistory only looks and hands back a malloc'd copy of the ten
 * totals.
 */
#include "game/records/scores/history.h"

#include <cstdlib>
#include <cstring>

#include "game/records/stats/record_time.h"
#include "platform/ce/text.h"

HistoryEntry* FindHistoryEntry(const ce::WCHAR* fullName, int create) {
  if (fullName == nullptr || fullName[0] == 0) return nullptr;
  // Entries keep 15 characters of a name: a longer one matches its entry.
  ce::WCHAR name[kScoreNameChars];
  ce::StrCopyW(name, kScoreNameChars, fullName);
  for (HistoryEntry& entry : ScoreFiles.course.history)
    if (entry.name[0] != 0 && ce::StrCmpIW(entry.name, name) == 0) return &entry;
  if (!create) return nullptr;

  HistoryEntry* chosen = nullptr;
  for (HistoryEntry& entry : ScoreFiles.course.history)
    if (entry.name[0] == 0) chosen = &entry;  // the last free one
  // With no free entry, the one with the smallest stamp is reused. On equal stamps the earliest in
  // the array wins, because only a strictly smaller stamp moves the choice.
  if (chosen == nullptr) {
    chosen = &ScoreFiles.course.history[0];
    for (HistoryEntry& entry : ScoreFiles.course.history)
      if (entry.stamp < chosen->stamp) chosen = &entry;  // the first of equals stays
  }
  *chosen = {};
  ce::StrCopyW(chosen->name, kScoreNameChars, name);
  chosen->stamp = CurrentMinuteStamp();
  return chosen;
}

void AddRoundToHistory(const ce::WCHAR* name, uint32_t total) {
  HistoryEntry* entry = FindHistoryEntry(name, 1);
  if (entry == nullptr) return;
  int slot = 0;
  while (slot < kHistoryTotals && entry->totals[slot] != 0) ++slot;
  if (slot == kHistoryTotals) {
    std::memmove(entry->totals, entry->totals + 1, (kHistoryTotals - 1) * sizeof entry->totals[0]);
    slot = kHistoryTotals - 1;
  }
  entry->totals[slot] = total;
  entry->stamp = CurrentMinuteStamp();
  ScoreFiles.courseChanged = 1;
}

uint32_t* GetHistory(const ce::WCHAR* name) {
  const HistoryEntry* entry = FindHistoryEntry(name, 0);
  if (entry == nullptr) return nullptr;
  auto* copy = static_cast<uint32_t*>(std::malloc(sizeof entry->totals));
  if (copy != nullptr) std::memcpy(copy, entry->totals, sizeof entry->totals);
  return copy;
}
