// A database file the store cannot open is damaged: it is moved aside under
// a dated name (never deleted), so a fresh database can start, and the
// account is salvaged from its bytes when they still hold a readable one.
// What happened is recorded in the events file (database_events.h).
#pragma once

#include <string>

#include "scorelib/store/records.h"

namespace tallyo {

// Moves `path` aside as "<path>.damaged-YYYYMMDD-HHMMSS" and returns the
// account found in it (has_account false when none). False when the file
// could not be moved (it is then left as it is).
bool SetAsideDamaged(const std::u16string& path, AccountRecord* account, bool* hasAccount);

// Finds the account record in the raw bytes of a damaged store: the key
// "SDBINFO" followed by 550 bytes holding two terminated UTF-16 strings.
bool SalvageAccount(const std::string& bytes, AccountRecord* account);

}  // namespace tallyo
