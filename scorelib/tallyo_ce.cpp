// The shared library's export table: naming every entry point here pulls
// the modules that define them into the library, and keeps the list of
// what the library exports in one place.
#include "scorelib/tallyo_ce.h"

namespace {

using Entry = void (*)();

template <typename F>
Entry AsEntry(F* f) {
  return reinterpret_cast<Entry>(f);
}

[[gnu::used]] const Entry kExports[] = {
    AsEntry(TallyoOpenDatabase),    AsEntry(TallyoCloseDatabase),    AsEntry(TallyoGetLastError),
    AsEntry(TallyoDeleteDatabase),  AsEntry(TallyoGetUsernames),     AsEntry(TallyoGetDatabaseInfo),
    AsEntry(TallyoOpenSection),     AsEntry(TallyoCloseSection),     AsEntry(TallyoDeleteSection),
    AsEntry(TallyoGetAllSectionID), AsEntry(TallyoGetAllItemID),     AsEntry(TallyoInsertItem),
    AsEntry(TallyoDeleteItem),      AsEntry(TallyoGetItemData),      AsEntry(TallyoItemExist),
    AsEntry(TallyoGetSectionInfo),  AsEntry(TallyoTimeToSystemTime), AsEntry(TallyoSync),
    AsEntry(TallyoSyncNewsFiles),   AsEntry(TallyoEncryptPassword),  AsEntry(SyncWithCradle),
    AsEntry(SetAccountInformation), AsEntry(CreateDefaultDatabase),
};

}  // namespace
