// The open score database: the store file, the named mutex held from open
// to close, the account and the section list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ce/types.h"
#include "scorelib/cehack/kv_store.h"
#include "scorelib/store/records.h"

struct TallyoDatabaseRec {
  tallyo::KvStore* store = nullptr;
  ce::HANDLE mutex = nullptr;
  bool has_account = false;
  tallyo::AccountRecord account;
  std::vector<uint16_t> section_ids;  // mirror of "SI_LIST"
};

namespace tallyo {

constexpr char16_t kDatabaseName[] = u"score";
constexpr char16_t kDatabaseExtension[] = u".udb";
constexpr uint32_t kMutexWaitMs = 3000;

// Opens the one database; stores the open code (0 or -100..-103).
TallyoDatabaseRec* OpenDatabase(int* code);
void CloseDatabase(TallyoDatabaseRec* db);

// Replaces the account and writes the whole 550-byte record.
bool StoreAccount(TallyoDatabaseRec* db, const AccountRecord& account);
// After a change of the store failed: a full disk becomes the last error
// (TallyoGetLastError), so that callers can say so.
void NoteFailedChange(tallyo::KvStore* store);
// Writes the section list as "SI_LIST".
bool StoreSectionList(TallyoDatabaseRec* db);

// A new heap string for the caller to release with free().
ce::WCHAR* NewWideString(const std::u16string& text);

// The database mutex for a short piece of work outside an open database.
class DatabaseLock {
 public:
  DatabaseLock();
  ~DatabaseLock();
  DatabaseLock(const DatabaseLock&) = delete;
  DatabaseLock& operator=(const DatabaseLock&) = delete;
  bool held() const { return held_; }

 private:
  ce::HANDLE mutex_ = nullptr;
  bool held_ = false;
};

// Copies `text` into a caller's buffer of `units` UTF-16 units with its NUL.
void CopyOut(const std::u16string& text, ce::WCHAR* out, size_t units);

}  // namespace tallyo
