/*
 * Replaces a damaged store file with a fresh one built from what could be salvaged. The damaged
 * file is read first, then renamed aside under a UTC time stamp, and a new store is created at the
 * old path, where every salvaged record is written in turn. Each outcome adds one line to the
 * events file. If any write fails, the fresh file is deleted and the damaged file is moved back to
 * its path.
 */
#include "scorelib/store/database_recovery.h"

#include <cstdio>

#include "platform/ce/clock.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"
#include "scorelib/cehack/file_shim.h"
#include "scorelib/store/database_events.h"
#include "scorelib/store/database_salvage.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

namespace {

bool MoveAside(const std::u16string& path, std::u16string* aside) {
  ce::SYSTEMTIME now{};
  ce::GetSystemTime(&now);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, ".damaged-%04u%02u%02u-%02u%02u%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  *aside = path + ce::Utf8ToWide(stamp);
  // Two damages within one second get distinct names.
  for (int n = 2; n < 100 && ce::GetFileAttributesW(aside->c_str()) != ce::INVALID_FILE_ATTRIBUTES; ++n)
    *aside = path + ce::Utf8ToWide(stamp) + u"-" + ce::Utf8ToWide(std::to_string(n));
  return ce::MoveFileW(path.c_str(), aside->c_str());
}

// Count(1, "item", "items") gives "1 item", and Count(3, "item", "items") gives "3 items".
std::string Count(size_t n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string WhatWasKept(const SalvagedDatabase& s, const std::u16string& aside) {
  std::string text = ", a fresh one started with " + Count(s.sections, "section", "sections") + " and " +
                     Count(s.items, "item", "items") + " that could still be read" +
                     (s.has_account ? ", the account kept" : ", the account was lost");
  // Orphans are items whose section header was not recovered, so they are only reported and never
  // written to the fresh store.
  if (s.orphans)
    text += "; " + Count(s.orphans, "item", "items") + " of sections whose header was lost stay only in " +
            ce::WideToUtf8(aside);
  return text;
}

}  // namespace

KvStore* RecoverDamagedDatabase(const std::u16string& path, int* code) {
  // Salvage has to run before the move, while the damaged file is still at path.
  SalvagedDatabase salvaged = SalvageDatabase(path);
  std::u16string aside;
  if (!MoveAside(path, &aside)) {
    RecordDatabaseEvent("the score database " + ce::WideToUtf8(path) +
                        " is damaged and could not be set aside; scores cannot be stored");
    *code = TALLYO_DAMAGED;
    return nullptr;
  }
  KvStore* fresh = ShimOpenStore(path, /*create=*/true);
  bool written = fresh != nullptr;
  // One record a pass over what was salvaged, a bounded list.
  for (size_t i = 0; written && i < salvaged.records.size(); ++i)
    written = KvStoreValue(fresh, salvaged.records[i].first, salvaged.records[i].second, KvStoreMode::kReplace);
  if (!written) {
    // The failure is read before KvClose, because it is asked of the fresh store.
    bool no_room = fresh && KvLastFailure(fresh) == KvFailure::kNoRoom;
    KvClose(fresh);
    ce::DeleteFileW(path.c_str());
    // Puts the damaged file back at its path once the partial fresh file is gone.
    ce::MoveFileW(aside.c_str(), path.c_str());
    RecordDatabaseEvent("the score database " + ce::WideToUtf8(path) + " is damaged and could not be repaired" +
                        (no_room ? ": the disk is full" : ""));
    *code = no_room ? TALLYO_DISK_FULL : TALLYO_NO_STORE;
    return nullptr;
  }
  RecordDatabaseEvent("the score database was damaged: kept as " + ce::WideToUtf8(aside) + WhatWasKept(salvaged, aside));
  return fresh;
}

}  // namespace tallyo
