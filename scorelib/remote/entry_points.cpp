// The three exports the desktop invokes remotely: the cradle run, the
// account setup and the creation of the database.
#include <vector>

#include "scorelib/remote/account_input.h"
#include "scorelib/store/database.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/sync/section_sync.h"
#include "scorelib/sync/stream_message.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

namespace {

// Status of a cradle run, sent to the desktop in its closing message.
enum CradleStatus : int32_t {
  kCradleNoDatabase = -1,
  kCradleNoUser = -2,
  kCradleAllSections = -3,
};

}  // namespace

}  // namespace tallyo

using namespace tallyo;

extern "C" {

const char* const RemoteEntryPoints[] = {"SyncWithCradle", "SetAccountInformation", "CreateDefaultDatabase", nullptr};

int SyncWithCradle(uint32_t, const uint8_t*, uint32_t*, uint8_t**, RapiStream* stream) {
  uint32_t auto_sync = 0;
  if (!stream || !ReadSettingNumber(u"AutoSync", &auto_sync) || auto_sync != 1) return 0;
  int32_t status = kCradleNoDatabase;
  std::vector<uint16_t> ids;
  int code = 0;
  if (TallyoDatabaseRec* db = OpenDatabase(&code)) {
    status = kCradleNoUser;
    if (!db->account.user.empty()) {
      status = kCradleAllSections;
      ids = db->section_ids;
    }
    CloseDatabase(db);
  }
  // A failing section does not stop the others; a broken stream makes the
  // rest fail at once without touching it.
  RelayChannel channel{stream, false};
  for (uint16_t id : ids) SyncSection(id, RelayTransport(&channel));
  uint8_t payload[4];
  PutU32(payload, static_cast<uint32_t>(status));
  WriteStreamMessage(stream, kMessageEnd, payload, sizeof payload);
  return 0;
}

int SetAccountInformation(uint32_t input_length, const uint8_t* input, uint32_t* output_length, uint8_t** output,
                          RapiStream*) {
  AccountRecord account = SplitAccountInput(input, input_length);
  if (output) *output = nullptr;
  int code = 0;
  TallyoDatabaseRec* db = OpenDatabase(&code);
  bool stored = db && StoreAccount(db, account);
  CloseDatabase(db);
  if (output_length) *output_length = stored ? 0 : static_cast<uint32_t>(-1);
  return stored ? 0 : -1;
}

int CreateDefaultDatabase(uint32_t input_length, const uint8_t* input, uint32_t*, uint8_t**, RapiStream*) {
  // The account text is read but neither names the file nor is stored.
  SplitAccountInput(input, input_length);
  int code = 0;
  TallyoDatabaseRec* db = OpenDatabase(&code);
  CloseDatabase(db);
  return db ? 0 : -1;
}

}  // extern "C"
