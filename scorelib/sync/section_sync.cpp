#include "scorelib/sync/section_sync.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ce/text.h"
#include "scorelib/store/database.h"
#include "scorelib/store/section.h"
#include "scorelib/store/tallyo_time.h"
#include "scorelib/sync/requests.h"
#include "scorelib/sync/server_answers.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

namespace {

// The database and one section, open for one short piece of work; the
// network exchanges run with both closed.
class OpenSection {
 public:
  explicit OpenSection(uint16_t id) {
    int code = 0;
    db_ = OpenDatabase(&code);
    if (db_) section_ = FindSection(db_, id);
  }
  ~OpenSection() {
    delete section_;
    CloseDatabase(db_);
  }
  OpenSection(const OpenSection&) = delete;
  OpenSection& operator=(const OpenSection&) = delete;
  TallyoDatabaseRec* db() const { return db_; }
  TallyoSectionRec* section() const { return section_; }

 private:
  TallyoDatabaseRec* db_ = nullptr;
  TallyoSectionRec* section_ = nullptr;
};

struct Account {
  std::string user, password, url;
  uint32_t item_size = 0;
};

bool Exchange(const Transport& t, const Account& account, const std::string& body, bool with_nul,
              std::vector<uint8_t>* answer) {
  size_t length = with_nul ? body.size() : body.size() - 1;
  return t.exchange(t, account.url, true, body.data(), length, answer);
}

// Step 3: what to send, and which server entries stay to be received.
int DecideSend(uint16_t id, std::vector<ServerEntry>* server, SendList* send) {
  OpenSection open(id);
  if (!open.section()) return kSyncNotUsable;
  TallyoSectionRec* section = open.section();
  send->item_size = section->header.item_size;
  ItemHeader header;
  std::vector<uint8_t> data;
  for (uint32_t item_id : ListItemIds(section)) {
    if (!ReadItem(section, item_id, &header, &data)) return kSyncNotUsable;
    ItemKind kind = KindOf(item_id);
    bool unsynced = (header.flags & kFlagSynced) == 0;
    bool add = false;
    if (kind == kKindLocalOnly) {
      add = false;
    } else if (kind == kKindSendOnce) {
      add = unsynced;
    } else {
      auto it = std::lower_bound(server->begin(), server->end(), item_id,
                                 [](const ServerEntry& e, uint32_t v) { return e.id < v; });
      if (it == server->end() || it->id != item_id) {
        add = kind != kKindServerOwned && unsynced;
      } else if (it->time > header.time) {
        add = false;  // stays: the server's copy is newer and will be received
      } else {
        add = it->time < header.time && kind != kKindServerOwned;
        server->erase(it);
      }
    }
    if (add) {
      send->items.push_back({item_id, header.time});
      send->data.insert(send->data.end(), data.begin(), data.end());
    }
  }
  return kSyncOk;
}

// After "OK": marks the sent items Synced. An item changed since it was read
// for sending keeps its mark clear, so that its new content goes next time.
int MarkSent(uint16_t id, const SendList& sent) {
  OpenSection open(id);
  if (!open.section()) return kSyncNotUsable;
  ItemHeader header;
  std::vector<uint8_t> data;
  for (size_t i = 0; i < sent.items.size(); ++i) {
    if (!ReadItem(open.section(), sent.items[i].id, &header, &data)) return kSyncNotUsable;
    if (header.time != sent.items[i].time || data.size() != sent.item_size ||
        std::memcmp(data.data(), sent.DataOf(i), sent.item_size) != 0)
      continue;
    header.flags |= kFlagSynced;
    StoreItem(open.section(), sent.items[i].id, header, data.data(), true);
  }
  return kSyncOk;
}

// A RECEIVE answer may hold the ids that were asked for and the items the
// server owns (the rankings), which it sends whether asked or not. Anything
// else would overwrite what the handheld keeps for itself.
bool HoldsOnlyWhatMayCome(const ReceivedItems& got, const std::vector<uint32_t>& wanted_sorted) {
  for (const ReceivedItem& item : got.items)
    if (KindOf(item.id) != kKindServerOwned &&
        !std::binary_search(wanted_sorted.begin(), wanted_sorted.end(), item.id))
      return false;
  return true;
}

int StoreReceived(uint16_t id, const ReceivedItems& got) {
  OpenSection open(id);
  if (!open.section()) return kSyncNotUsable;
  // The answer was checked against the size read before the exchange; the
  // section must still have it.
  if (!got.items.empty() && open.section()->header.item_size != got.item_size) return kSyncRefused;
  for (size_t i = 0; i < got.items.size(); ++i)
    if (!StoreItem(open.section(), got.items[i].id, ItemHeader{got.items[i].time, kFlagSynced}, got.DataOf(i), true))
      return kSyncRefused;
  return kSyncOk;
}

int ReadAccount(uint16_t id, Account* account) {
  OpenSection open(id);
  if (!open.section()) return kSyncNotUsable;
  const AccountRecord& a = open.db()->account;
  if (a.password.empty() || open.section()->header.description.empty()) return kSyncNotUsable;
  account->user = ce::WideToAnsi(a.user);
  account->password = ce::WideToAnsi(a.password);
  account->url = ce::WideToAnsi(open.section()->header.description);
  account->item_size = open.section()->header.item_size;
  return kSyncOk;
}

}  // namespace

int SyncSection(uint16_t id, const Transport& t) {
  Account account;
  if (int code = ReadAccount(id, &account); code != kSyncOk) return code;
  const int no_answer = t.relay ? kSyncRefused : kSyncNoAnswer;

  std::vector<uint8_t> answer;
  std::vector<ServerEntry> server;
  // GETINFO goes without its NUL over HTTP and with it through the relay.
  if (!Exchange(t, account, InfoBody(account.user, account.password), t.relay, &answer) ||
      AnswerStartsWith(answer, "ER") || !ParseInfoAnswer(answer.data(), answer.size(), &server))
    return kSyncRefused;

  SendList send;
  if (int code = DecideSend(id, &server, &send); code != kSyncOk) return code;

  if (!send.items.empty()) {
    if (!Exchange(t, account, SendBody(account.user, account.password, send), true, &answer)) return no_answer;
    if (AnswerStartsWith(answer, "ER")) return kSyncRefused;
    if (!AnswerStartsWith(answer, "OK")) return kSyncNoAnswer;
    if (int code = MarkSent(id, send); code != kSyncOk) return code;
  }

  // The server list is sorted by id, and so is what is asked for.
  std::vector<uint32_t> wanted;
  for (const ServerEntry& e : server) wanted.push_back(e.id);
  if (!Exchange(t, account, ReceiveBody(account.user, account.password, wanted), true, &answer)) return no_answer;
  ReceivedItems got;
  if (!AnswerStartsWith(answer, "OK") || !ParseReceiveAnswer(answer.data(), answer.size(), account.item_size, &got) ||
      !HoldsOnlyWhatMayCome(got, wanted))
    return kSyncRefused;
  return StoreReceived(id, got);
}

}  // namespace tallyo

extern "C" int TallyoSync(int, uint16_t section_id) {
  return tallyo::SyncSection(section_id, tallyo::DirectTransport());
}
