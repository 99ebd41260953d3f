// What a damaged database still holds: every record the store's own recovery
// can read from it, checked against the layout and rebuilt into a consistent
// database (section list, headers with their true item counts, items of the
// right size), with the account taken from the raw bytes when the store
// cannot give it.
#pragma once

#include <string>
#include <vector>

#include "scorelib/cehack/kv_store.h"
#include "scorelib/store/records.h"

namespace tallyo {

struct SalvagedDatabase {
  bool has_account = false;
  size_t sections = 0;
  size_t items = 0;
  size_t orphans = 0;  // items of sections whose header was lost
  KvRecords records;   // what a fresh database is to hold, in writing order
};

// Reads the damaged database at the handheld path `path` through a scratch
// copy beside it (the file itself is left as it is).
SalvagedDatabase SalvageDatabase(const std::u16string& path);

// Rebuilds a consistent database from the records read out of a damaged one.
SalvagedDatabase RebuildDatabase(const KvRecords& found);

// Finds the account record in the raw bytes of a damaged store: the key
// "SDBINFO" followed by 550 bytes holding two terminated UTF-16 strings.
bool SalvageAccount(const std::string& bytes, AccountRecord* account);

// Whether an open store reads whole: every key and value, a whole account
// record when there is one, and the header of every listed section.
bool DatabaseReadsWhole(KvStore* store);

}  // namespace tallyo
