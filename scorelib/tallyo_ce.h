// The score database library TallyoCE: every export, with C linkage, as the
// game binds them by name and the desktop invokes the remote entry points.
// Strings are UTF-16 (WCHAR). Strings and id arrays the library returns come
// from the process heap; the caller releases them with free().
#pragma once

#include <cstdint>

#include "platform/ce/clock.h"
#include "platform/ce/types.h"
#include "scorelib/remote/rapi_stream.h"

#define TALLYO_EXPORT __attribute__((visibility("default")))

struct TallyoDatabaseRec;
struct TallyoSectionRec;
typedef TallyoDatabaseRec* TallyoDatabase;
typedef TallyoSectionRec* TallyoSection;

extern "C" {

// Codes of opening the database (also TallyoGetLastError). A damaged
// database is set aside and a fresh one opened with what could be read
// (TALLYO_OPENED, and a line in the events file); the last two codes say why
// that could not be done. A change that fails for lack of room also leaves
// TALLYO_DISK_FULL as the last error, and changes nothing.
enum {
  TALLYO_OPENED = 0,
  TALLYO_NO_MUTEX = -100,
  TALLYO_MUTEX_TIMEOUT = -101,
  TALLYO_NO_INSTDIR = -102,
  TALLYO_NO_STORE = -103,
  TALLYO_DISK_FULL = -104,
  TALLYO_DAMAGED = -105,
};

TALLYO_EXPORT TallyoDatabase TallyoOpenDatabase(const ce::WCHAR* name, int create, const ce::WCHAR* password);
TALLYO_EXPORT void TallyoCloseDatabase(TallyoDatabase db);
TALLYO_EXPORT int TallyoGetLastError(void);
TALLYO_EXPORT int TallyoDeleteDatabase(const ce::WCHAR* name);
TALLYO_EXPORT ce::WCHAR* TallyoGetUsernames(void);
TALLYO_EXPORT void TallyoGetDatabaseInfo(TallyoDatabase db, ce::WCHAR* user, ce::WCHAR* password,
                                         uint32_t* section_count);
TALLYO_EXPORT TallyoSection TallyoOpenSection(TallyoDatabase db, uint16_t section_id, int create, const ce::WCHAR* name,
                                              uint16_t item_size, const ce::WCHAR* description);
TALLYO_EXPORT void TallyoCloseSection(TallyoDatabase db, TallyoSection section);
TALLYO_EXPORT int TallyoDeleteSection(TallyoDatabase db, uint16_t section_id);
TALLYO_EXPORT uint16_t* TallyoGetAllSectionID(TallyoDatabase db, uint16_t** ids);
TALLYO_EXPORT uint32_t* TallyoGetAllItemID(TallyoSection section, uint32_t** ids);
TALLYO_EXPORT int TallyoInsertItem(TallyoSection section, uint32_t item_id, const void* data, int replace);
TALLYO_EXPORT int TallyoDeleteItem(TallyoSection section, uint32_t item_id);
TALLYO_EXPORT int TallyoGetItemData(TallyoSection section, uint32_t item_id, void* data, void* header);
TALLYO_EXPORT int TallyoItemExist(TallyoSection section, uint32_t item_id);
TALLYO_EXPORT void TallyoGetSectionInfo(TallyoDatabase db, uint16_t section_id, uint16_t* item_size,
                                        ce::WCHAR* description, uint32_t* item_count);
TALLYO_EXPORT int TallyoTimeToSystemTime(uint32_t time, ce::SYSTEMTIME* out);
TALLYO_EXPORT int TallyoSync(int unused, uint16_t section_id);
TALLYO_EXPORT int TallyoSyncNewsFiles(void);
TALLYO_EXPORT ce::WCHAR* TallyoEncryptPassword(const ce::WCHAR* password);

// Remote entry points: input length and bytes, output length and buffer,
// and the stream back to the desktop (may be absent).
TALLYO_EXPORT int SyncWithCradle(uint32_t input_length, const uint8_t* input, uint32_t* output_length, uint8_t** output,
                                 RapiStream* stream);
TALLYO_EXPORT int SetAccountInformation(uint32_t input_length, const uint8_t* input, uint32_t* output_length,
                                        uint8_t** output, RapiStream* stream);
TALLYO_EXPORT int CreateDefaultDatabase(uint32_t input_length, const uint8_t* input, uint32_t* output_length,
                                        uint8_t** output, RapiStream* stream);

// The names of the three remote entry points, ending with a null: the device
// agent invokes these and no other export.
TALLYO_EXPORT extern const char* const RemoteEntryPoints[];

}  // extern "C"
