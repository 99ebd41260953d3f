#include "game/records/scorelink/score_library.h"

#include <cstdlib>

#include "game/records/folder/game_folder.h"
#include "platform/ce/text.h"

ScoreLibrary ScoreLib = {};

namespace {

template <typename Fn>
bool Bind(Fn* slot, const ce::WCHAR* name) {
  *slot = reinterpret_cast<Fn>(ce::GetProcAddressW(ScoreLib.module, name));
  return *slot != nullptr;
}

}  // namespace

int BindScoreLibrary() {
  if (ScoreLib.loaded) return 1;
  ScoreLib = {};
  ScoreLib.module = ce::LoadLibraryW(u"TallyoCE");
  if (ScoreLib.module == nullptr) return 0;
  bool all = Bind(&ScoreLib.getUsernames, u"TallyoGetUsernames");
  all = Bind(&ScoreLib.openDatabase, u"TallyoOpenDatabase") && all;
  all = Bind(&ScoreLib.closeDatabase, u"TallyoCloseDatabase") && all;
  all = Bind(&ScoreLib.openSection, u"TallyoOpenSection") && all;
  all = Bind(&ScoreLib.closeSection, u"TallyoCloseSection") && all;
  all = Bind(&ScoreLib.getItemData, u"TallyoGetItemData") && all;
  all = Bind(&ScoreLib.insertItem, u"TallyoInsertItem") && all;
  all = Bind(&ScoreLib.getSectionInfo, u"TallyoGetSectionInfo") && all;
  all = Bind(&ScoreLib.getDatabaseInfo, u"TallyoGetDatabaseInfo") && all;
  all = Bind(&ScoreLib.getLastError, u"TallyoGetLastError") && all;
  if (!all) {
    // A library missing an export is not one the game can use.
    ce::FreeLibrary(ScoreLib.module);
    ScoreLib = {};
    return 0;
  }
  ScoreLib.loaded = 1;
  AccountNameRoutine = ReadAccountName;
  return 1;
}

void UnbindScoreLibrary() {
  // The module stays loaded, as it does for the whole life of the game:
  // the libraries under it keep thread-local data that must outlive it.
  ScoreLib = {};
  if (AccountNameRoutine == ReadAccountName) AccountNameRoutine = nullptr;
}

int ReadAccountName(ce::WCHAR* out, size_t cap) {
  if (out == nullptr || cap == 0) return 0;
  out[0] = 0;
  if (!ScoreLib.loaded) return 0;
  TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
  if (db == nullptr) return 0;
  // The library writes up to 255 characters and 20 for the password.
  ce::WCHAR user[256] = {};
  ce::WCHAR password[32] = {};
  ScoreLib.getDatabaseInfo(db, user, password, nullptr);
  ScoreLib.closeDatabase(db);
  user[255] = 0;
  ce::StrCopyW(out, cap, user);
  return 1;
}
