#include "scorelib/store/database.h"

#include <cstdlib>

#include "platform/ce/mutex.h"
#include "scorelib/cehack/file_shim.h"
#include "scorelib/store/database_recovery.h"
#include "scorelib/store/database_salvage.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

namespace {

int g_last_error = 0;

// Nested opens by the thread that owns the mutex share one store: two store
// handles on one file would each keep their own view and undo each other's
// changes. Only the mutex owner touches this.
struct SharedStore {
  KvStore* store = nullptr;
  std::u16string path;
  int users = 0;
};
SharedStore g_shared;

// A change that found the file damaged: the file is set aside and the store
// goes on with a fresh one holding what could be read, where the change is
// tried again.
bool RecoverWhileOpen(KvStore* store, void*) {
  int code = TALLYO_OPENED;
  KvStore* fresh = RecoverDamagedDatabase(g_shared.path, &code);
  if (!fresh) {
    g_last_error = code;
    return false;
  }
  KvAdopt(store, fresh);
  return true;
}

// Opens the store, and checks the whole of it while no one else uses it: a
// damage anywhere (header, directory, a bucket, a cut file) is found here,
// before anything is read as if it were missing or written into it.
KvStore* OpenWholeStore(const std::u16string& path, int* code) {
  KvResetOpenFailure();
  KvStore* store = ShimOpenStore(path, /*create=*/false);
  if (!store) store = ShimOpenStore(path, /*create=*/true);
  bool damaged = store ? !DatabaseReadsWhole(store) : KvOpenFoundDamage();
  if (damaged) {
    KvClose(store);
    store = RecoverDamagedDatabase(path, code);
  }
  if (store) KvSetDamageHandler(store, RecoverWhileOpen, nullptr);
  return store;
}

KvStore* AttachStore(const std::u16string& path, int* code) {
  if (g_shared.users == 0) {
    g_shared.path = path;
    g_shared.store = OpenWholeStore(path, code);
    if (!g_shared.store) return nullptr;
  }
  ++g_shared.users;
  return g_shared.store;
}

void DetachStore() {
  if (--g_shared.users == 0) {
    KvClose(g_shared.store);
    g_shared.store = nullptr;
  }
}

ce::HANDLE CreateDatabaseMutex() {
  std::u16string name = std::u16string(kDatabaseName) + u".TallyoDBSyncMutex.";
  return ce::CreateMutexW(nullptr, ce::FALSE, name.c_str());
}

bool WaitDatabaseMutex(ce::HANDLE mutex) {
  ce::DWORD waited = ce::WaitForSingleObject(mutex, kMutexWaitMs);
  return waited == ce::WAIT_OBJECT_0 || waited == ce::WAIT_ABANDONED;
}

int OpenParts(TallyoDatabaseRec* db) {
  db->mutex = CreateDatabaseMutex();
  if (!db->mutex) return TALLYO_NO_MUTEX;
  if (!WaitDatabaseMutex(db->mutex)) {
    ce::CloseHandle(db->mutex);
    db->mutex = nullptr;
    return TALLYO_MUTEX_TIMEOUT;
  }
  std::u16string folder;
  if (!InstallFolder(&folder)) return TALLYO_NO_INSTDIR;
  std::u16string path = folder + kDatabaseName + kDatabaseExtension;
  int store_code = TALLYO_NO_STORE;
  db->store = AttachStore(path, &store_code);
  if (!db->store) return store_code;
  Bytes value;
  if (KvFetch(db->store, kAccountKey, &value)) {
    db->has_account = true;
    db->account = DecodeAccount(value);
  }
  if (KvFetch(db->store, kSectionListKey, &value)) {
    for (size_t i = 0; i + 1 < value.size(); i += 2)
      db->section_ids.push_back(
          static_cast<uint16_t>(static_cast<uint8_t>(value[i]) | static_cast<uint8_t>(value[i + 1]) << 8));
  }
  return TALLYO_OPENED;
}

}  // namespace

TallyoDatabaseRec* OpenDatabase(int* code) {
  auto* db = new TallyoDatabaseRec;
  *code = OpenParts(db);
  if (*code != TALLYO_OPENED) {
    CloseDatabase(db);
    return nullptr;
  }
  return db;
}

void CloseDatabase(TallyoDatabaseRec* db) {
  if (!db) return;
  if (db->store) DetachStore();
  if (db->mutex) {
    ce::ReleaseMutex(db->mutex);
    ce::CloseHandle(db->mutex);
  }
  delete db;
}

bool StoreAccount(TallyoDatabaseRec* db, const AccountRecord& account) {
  db->account = account;
  db->has_account = true;
  if (KvStoreValue(db->store, kAccountKey, EncodeAccount(account), KvStoreMode::kReplace)) return true;
  NoteFailedChange(db->store);
  return false;
}

void NoteFailedChange(KvStore* store) {
  if (KvLastFailure(store) == KvFailure::kNoRoom) g_last_error = TALLYO_DISK_FULL;
}

bool StoreSectionList(TallyoDatabaseRec* db) {
  Bytes value;
  for (uint16_t id : db->section_ids) {
    value.push_back(static_cast<char>(id & 0xFF));
    value.push_back(static_cast<char>(id >> 8));
  }
  return KvStoreValue(db->store, kSectionListKey, value, KvStoreMode::kReplace);
}

DatabaseLock::DatabaseLock() : mutex_(CreateDatabaseMutex()) { held_ = mutex_ && WaitDatabaseMutex(mutex_); }

DatabaseLock::~DatabaseLock() {
  if (held_) ce::ReleaseMutex(mutex_);
  if (mutex_) ce::CloseHandle(mutex_);
}

ce::WCHAR* NewWideString(const std::u16string& text) {
  auto* out = static_cast<ce::WCHAR*>(std::malloc((text.size() + 1) * sizeof(ce::WCHAR)));
  if (out) CopyOut(text, out, text.size() + 1);
  return out;
}

void CopyOut(const std::u16string& text, ce::WCHAR* out, size_t units) {
  size_t n = text.size() < units - 1 ? text.size() : units - 1;
  text.copy(out, n);
  out[n] = 0;
}

}  // namespace tallyo

using namespace tallyo;

extern "C" {

TallyoDatabase TallyoOpenDatabase(const ce::WCHAR*, int, const ce::WCHAR*) { return OpenDatabase(&g_last_error); }

void TallyoCloseDatabase(TallyoDatabase db) { CloseDatabase(db); }

int TallyoGetLastError(void) { return g_last_error; }

void TallyoGetDatabaseInfo(TallyoDatabase db, ce::WCHAR* user, ce::WCHAR* password, uint32_t* section_count) {
  if (!db) return;
  if (user) CopyOut(db->account.user, user, kUserNameUnits);
  if (password) CopyOut(db->account.password, password, kPasswordUnits);
  if (section_count) *section_count = static_cast<uint32_t>(db->section_ids.size());
}

}  // extern "C"
