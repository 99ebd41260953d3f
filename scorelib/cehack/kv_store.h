// The key/value store under the score database: open as writer or
// writer-create, fetch, store (insert or replace), exists, delete, walk the
// keys, close. Keys and values are byte strings.
#pragma once

#include <string>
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

bool KvFetch(KvStore* store, const std::string& key, std::string* value);
bool KvExists(KvStore* store, const std::string& key);
// Insert fails when the key exists; false on any failure, nothing changed.
bool KvStoreValue(KvStore* store, const std::string& key, const std::string& value, KvStoreMode mode);
bool KvDelete(KvStore* store, const std::string& key);
// Every key in the store's own order. Taken whole before any change, since
// the store's walk is not defined across deletes.
std::vector<std::string> KvKeys(KvStore* store);

}  // namespace tallyo
