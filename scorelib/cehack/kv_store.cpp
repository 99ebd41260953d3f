#include "scorelib/cehack/kv_store.h"

#include <gdbm.h>

#include <cstdlib>

namespace tallyo {

struct KvStore {
  GDBM_FILE file;
};

namespace {

datum AsDatum(const std::string& bytes) {
  return datum{const_cast<char*>(bytes.data()), static_cast<int>(bytes.size())};
}

// Takes over a datum that the store allocated.
std::string Take(datum d) {
  std::string bytes(d.dptr ? d.dptr : "", d.dptr ? static_cast<size_t>(d.dsize) : 0);
  std::free(d.dptr);
  return bytes;
}

thread_local bool t_found_damage = false;

bool IsDamage(int error) {
  switch (error) {
    case GDBM_BLOCK_SIZE_ERROR:
    case GDBM_BAD_MAGIC_NUMBER:
    case GDBM_BYTE_SWAPPED:
    case GDBM_BAD_FILE_OFFSET:
    case GDBM_FILE_EOF:
    case GDBM_NEED_RECOVERY:
    case GDBM_DIR_OVERFLOW:
    case GDBM_BAD_BUCKET:
    case GDBM_BAD_HEADER:
    case GDBM_BAD_AVAIL:
    case GDBM_BAD_HASH_TABLE:
    case GDBM_BAD_DIR_ENTRY:
    case GDBM_BUCKET_CACHE_CORRUPTED:
    case GDBM_BAD_HASH_ENTRY:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool KvOpenFoundDamage() { return t_found_damage; }
void KvResetOpenFailure() { t_found_damage = false; }

KvStore* KvOpen(const std::string& path, KvOpenMode mode, int block_size) {
  int flags = mode == KvOpenMode::kWriter ? GDBM_WRITER : GDBM_WRCREAT;
  // No fatal-error callback: the store reports failures through its results.
  GDBM_FILE file = gdbm_open(path.c_str(), block_size, flags, 0666, nullptr);
  if (!file) {
    t_found_damage = t_found_damage || IsDamage(gdbm_errno);
    return nullptr;
  }
  return new KvStore{file};
}

void KvClose(KvStore* store) {
  if (!store) return;
  gdbm_close(store->file);
  delete store;
}

bool KvFetch(KvStore* store, const std::string& key, std::string* value) {
  datum d = gdbm_fetch(store->file, AsDatum(key));
  if (!d.dptr) return false;
  *value = Take(d);
  return true;
}

bool KvExists(KvStore* store, const std::string& key) { return gdbm_exists(store->file, AsDatum(key)) != 0; }

bool KvStoreValue(KvStore* store, const std::string& key, const std::string& value, KvStoreMode mode) {
  int how = mode == KvStoreMode::kReplace ? GDBM_REPLACE : GDBM_INSERT;
  return gdbm_store(store->file, AsDatum(key), AsDatum(value), how) == 0;
}

bool KvDelete(KvStore* store, const std::string& key) { return gdbm_delete(store->file, AsDatum(key)) == 0; }

std::vector<std::string> KvKeys(KvStore* store) {
  std::vector<std::string> keys;
  datum key = gdbm_firstkey(store->file);
  while (key.dptr) {
    datum next = gdbm_nextkey(store->file, key);
    keys.push_back(Take(key));
    key = next;
  }
  return keys;
}

}  // namespace tallyo
