// The database file by name: which name the one database has, and deleting
// a database file.
#include "platform/ce/file.h"
#include "scorelib/store/database.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/tallyo_ce.h"

using namespace tallyo;

extern "C" {

ce::WCHAR* TallyoGetUsernames(void) {
  std::u16string folder;
  if (!InstallFolder(&folder)) return nullptr;
  std::u16string one = folder + kDatabaseName + kDatabaseExtension;
  if (ce::GetFileAttributesW(one.c_str()) == ce::INVALID_FILE_ATTRIBUTES) {
    // A database an earlier version made under another name becomes the one.
    ce::WIN32_FIND_DATAW found{};
    std::u16string pattern = folder + u"*" + kDatabaseExtension;
    ce::HANDLE search = ce::FindFirstFileW(pattern.c_str(), &found);
    if (search != ce::INVALID_HANDLE_VALUE) {
      ce::FindClose(search);
      ce::MoveFileW((folder + found.cFileName).c_str(), one.c_str());
    }
  }
  return NewWideString(kDatabaseName);
}

int TallyoDeleteDatabase(const ce::WCHAR* name) {
  std::u16string folder;
  if (!name || !InstallFolder(&folder)) return 0;
  // Not under an open database's feet: its later writes would go nowhere.
  DatabaseLock lock;
  if (!lock.held()) return 0;
  return ce::DeleteFileW((folder + name + kDatabaseExtension).c_str()) ? 1 : 0;
}

}  // extern "C"
