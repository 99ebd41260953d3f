// A damaged database file is moved aside under a dated name (never deleted
// or changed), and a fresh database takes its place holding everything that
// could still be read from it. What happened is recorded in the events file
// (database_events.h).
#pragma once

#include <string>

#include "scorelib/cehack/kv_store.h"

namespace tallyo {

// Sets the damaged database at `path` aside as
// "<path>.damaged-YYYYMMDD-HHMMSS" and opens a fresh one in its place with
// what was salvaged. Null with `code` when that cannot be done:
// TALLYO_DAMAGED when the file cannot be moved, TALLYO_DISK_FULL when there
// is no room for the fresh copy (the damaged file is then put back as it
// was), TALLYO_NO_STORE when the fresh file cannot be made.
KvStore* RecoverDamagedDatabase(const std::u16string& path, int* code);

}  // namespace tallyo
