// The key/value store under the score database: open as writer or
// writer-create, fetch, store (insert or replace), exists, delete, walk the
// keys, close. Keys and values are byte strings.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tallyo {

struct KvStore;

enum class KvOpenMode { kWriter, kWriterCreate };
enum class KvStoreMode { kInsert, kReplace };

// Opens the store file at the host path `path`. `block_size` is the block
// size a newly created store asks for. None when the file cannot be opened
// (or, in writer mode, does not exist) or is not a store.
KvStore* KvOpen(const std::string& path, KvOpenMode mode, int block_size);
// Whether an open since the last reset failed because the file's contents
// are not a valid store (bad magic, header, buckets, a cut file), as opposed
// to an I/O or locking failure. Per thread.
bool KvOpenFoundDamage();
void KvResetOpenFailure();
void KvClose(KvStore* store);

using KvRecords = std::vector<std::pair<std::string, std::string>>;

// Reads every key the store's directory lists and each key's value, which
// checks the whole file: false when any of them cannot be read (a damaged
// bucket, directory or data block, a cut file).
bool KvReadAll(KvStore* store, KvRecords* records);

// What the last failed change of the store ran into: no room on the disk
// (or the file may grow no more), a file the store cannot read or write as
// its own (damage), or something else (an insert of an existing key).
enum class KvFailure { kNone, kNoRoom, kDamage, kOther };
KvFailure KvLastFailure(KvStore* store);

// A routine the store calls when a change fails because of damage: it is to
// put a sound file in the store's place (KvAdopt) and answer true, and the
// change is then tried once more on that file.
using KvDamageHandler = bool (*)(KvStore* store, void* context);
void KvSetDamageHandler(KvStore* store, KvDamageHandler handler, void* context);
// Makes `store` work on the file `fresh` has open (and frees `fresh`), so
// that everything holding `store` goes on with the new file.
void KvAdopt(KvStore* store, KvStore* fresh);

// Every key and value still readable in the damaged store file at the host
// path `path`, found by the store's own recovery run on a scratch copy beside
// it (the file itself is not touched). False when the file cannot be opened
// as a store at all (its header is gone).
bool KvSalvage(const std::string& path, KvRecords* records);

bool KvFetch(KvStore* store, const std::string& key, std::string* value);
bool KvExists(KvStore* store, const std::string& key);
// Insert fails when the key exists; false on any failure, nothing changed.
// A failure that is damage goes to the damage handler first (see above).
bool KvStoreValue(KvStore* store, const std::string& key, const std::string& value, KvStoreMode mode);
bool KvDelete(KvStore* store, const std::string& key);
// Every key in the store's own order. Taken whole before any change, since
// the store's walk is not defined across deletes.
std::vector<std::string> KvKeys(KvStore* store);

}  // namespace tallyo
