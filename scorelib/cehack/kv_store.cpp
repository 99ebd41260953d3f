#include "scorelib/cehack/kv_store.h"

#include <errno.h>
#include <gdbm.h>

#include <cstdlib>

namespace tallyo {

struct KvStore {
  GDBM_FILE file;
  KvFailure last_failure = KvFailure::kNone;
  KvDamageHandler on_damage = nullptr;
  void* damage_context = nullptr;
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

// A store file holds a few hundred records; this bounds every walk of one,
// so that a damaged file whose buckets lead round in a circle still ends.
constexpr size_t kMaxRecords = size_t(1) << 20;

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

KvFailure FailureOf(GDBM_FILE file, int error) {
  if (error == GDBM_CANNOT_REPLACE || error == GDBM_ILLEGAL_DATA || error == GDBM_READER_CANT_STORE ||
      error == GDBM_READER_CANT_DELETE || error == GDBM_ITEM_NOT_FOUND)
    return KvFailure::kOther;
  int sys = gdbm_check_syserr(error) ? gdbm_last_syserr(file) : 0;
  if (sys == ENOSPC || sys == EDQUOT || sys == EFBIG) return KvFailure::kNoRoom;
  return KvFailure::kDamage;
}

// Runs one change; a change that failed because of damage is tried once
// more after the damage handler put a sound file in the store's place.
template <typename Change>
bool Changed(KvStore* store, Change change) {
  if (change()) return (store->last_failure = KvFailure::kNone, true);
  // After a failed write the store refuses every change until it is
  // reopened; after a full disk that is still the full disk, no damage.
  int error = gdbm_errno;
  bool still_full = store->last_failure == KvFailure::kNoRoom && error == GDBM_NEED_RECOVERY;
  store->last_failure = still_full ? KvFailure::kNoRoom : FailureOf(store->file, error);
  if (store->last_failure != KvFailure::kDamage || !store->on_damage) return false;
  KvDamageHandler handler = store->on_damage;
  store->on_damage = nullptr;  // one recovery per failed change, never a loop
  bool recovered = handler(store, store->damage_context);
  store->on_damage = handler;
  if (!recovered) return false;
  if (change()) return (store->last_failure = KvFailure::kNone, true);
  store->last_failure = FailureOf(store->file, gdbm_errno);
  return false;
}

enum class WalkReads { kKeys, kValues };

// Walks every key of an open file, reading each key's value too with
// kValues (and keeping it when `values` is given); false when the walk or a
// read ended in an error.
bool Walk(GDBM_FILE file, WalkReads reads, KvRecords* values, std::vector<std::string>* keys) {
  datum key = gdbm_firstkey(file);
  for (size_t n = 0; key.dptr; ++n) {
    if (n == kMaxRecords) {
      std::free(key.dptr);
      return false;
    }
    if (reads == WalkReads::kValues) {
      datum value = gdbm_fetch(file, key);
      if (!value.dptr) {
        std::free(key.dptr);
        return false;
      }
      if (values)
        values->emplace_back(std::string(key.dptr, size_t(key.dsize)), Take(value));
      else
        std::free(value.dptr);
    }
    datum next = gdbm_nextkey(file, key);
    if (keys) keys->push_back(std::string(key.dptr, size_t(key.dsize)));
    std::free(key.dptr);
    key = next;
  }
  return gdbm_errno == GDBM_ITEM_NOT_FOUND || gdbm_errno == GDBM_NO_ERROR;
}

}  // namespace

bool KvOpenFoundDamage() { return t_found_damage; }
void KvResetOpenFailure() { t_found_damage = false; }

KvStore* KvOpen(const std::string& path, KvOpenMode mode, int block_size) {
  // Extra checks: a damaged bucket is refused when read instead of being
  // taken for a few records.
  int flags = (mode == KvOpenMode::kWriter ? GDBM_WRITER : GDBM_WRCREAT) | GDBM_XVERIFY;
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
  return Changed(store, [&] { return gdbm_store(store->file, AsDatum(key), AsDatum(value), how) == 0; });
}

bool KvDelete(KvStore* store, const std::string& key) {
  return Changed(store, [&] { return gdbm_delete(store->file, AsDatum(key)) == 0; });
}

std::vector<std::string> KvKeys(KvStore* store) {
  std::vector<std::string> keys;
  Walk(store->file, WalkReads::kKeys, nullptr, &keys);
  return keys;
}

bool KvReadAll(KvStore* store, KvRecords* records) {
  return Walk(store->file, WalkReads::kValues, records, nullptr) && !gdbm_needs_recovery(store->file);
}

KvFailure KvLastFailure(KvStore* store) { return store->last_failure; }

void KvSetDamageHandler(KvStore* store, KvDamageHandler handler, void* context) {
  store->on_damage = handler;
  store->damage_context = context;
}

void KvAdopt(KvStore* store, KvStore* fresh) {
  gdbm_close(store->file);
  store->file = fresh->file;
  store->last_failure = KvFailure::kNone;
  delete fresh;
}

bool KvSalvage(const std::string& path, KvRecords* records) {
  GDBM_FILE file = gdbm_open(path.c_str(), 0, GDBM_WRITER | GDBM_NOLOCK, 0600, nullptr);
  if (!file) return false;
  // No limits: every bucket and key that can be read is taken, whatever
  // else is lost.
  gdbm_recovery recovery{};
  gdbm_recover(file, &recovery, GDBM_RCVR_FORCE);
  Walk(file, WalkReads::kValues, records, nullptr);
  gdbm_close(file);
  return true;
}

}  // namespace tallyo
