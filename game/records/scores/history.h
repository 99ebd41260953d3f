// The history of round totals per player name in the course score file:
// ten totals for each of up to 50 names, names matched ignoring case.
#pragma once

#include <cstdint>

#include "game/records/scores/score_files.h"

// Finds the name's entry; with create, a new entry (the last free one, or
// the one used longest ago when all 50 are taken) is cleared and given the
// name and the current stamp. Null when absent and not created, or the name
// is empty.
HistoryEntry* FindHistoryEntry(const ce::WCHAR* name, int create);

// Adds a total to the name's history (the oldest falls out after ten) and
// refreshes its stamp.
void AddRoundToHistory(const ce::WCHAR* name, uint32_t total);
// A new copy of the name's ten totals (free with std::free), or null when
// the name has no entry.
uint32_t* GetHistory(const ce::WCHAR* name);
