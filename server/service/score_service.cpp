/*
 * Turns a posted form body into a protocol answer: SectionRequest parses it, checks the verb and
 * that the script is a configured game, authenticates against the credential cache, finds the
 * section in the store and hands off to Info, Send or Receive, while CheckUser runs only the parse
 * and authentication. Failures come back as ErrorAnswer text, and a successful SEND or CHECKUSER
 * as "OK". Item ids are told apart by their top three bits (id >> 29): Send refuses classes 1 and
 * 3, and Receive serves class 0 from the store and class 3 as ranking items.
 */
#include "server/service/score_service.h"

#include <algorithm>
#include <ctime>

#include "server/protocol/answers.h"
#include "server/protocol/form_request.h"
#include "server/protocol/send_param.h"
#include "server/rankings/categories.h"
#include "server/rankings/ranking_items.h"
#include "server/service/server_clock.h"

namespace server {

namespace {

// Eight lowercase hex digits, zero-padded: 0x1F gives "0000001f".
std::string Hex32(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

}  // namespace

std::string ScoreService::Authenticate(const FormRequest& request, const std::string& address, Account* account) {
  uint32_t wait = 0;
  switch (credentials_.Check(store_, request.user, request.password, address, account, &wait)) {
    case CredentialCache::Outcome::kValid:
      return "";
    case CredentialCache::Outcome::kWait:
      // wait is the seconds left, as the cache reports them; 1 ends the text in "1 second." and 5
      // in "5 seconds.".
      return ErrorAnswer(kTooManyFailures + std::to_string(wait) + (wait == 1 ? " second." : " seconds."));
    case CredentialCache::Outcome::kWrong:
      break;
  }
  return ErrorAnswer(kBadAccount);
}

std::string ScoreService::SectionRequest(const std::string& script, std::string_view body, const std::string& address) {
  FormRequest request;
  if (std::string why = ParseFormRequest(body, &request); !why.empty()) return ErrorAnswer("Bad request: " + why + ".");
  if (request.verb != Verb::kGetInfo && request.verb != Verb::kSend && request.verb != Verb::kReceive)
    return ErrorAnswer("Bad request: not a section request.");
  // Checked before Authenticate, so a request for an unconfigured script spends no credential
  // check and never reaches FindSection, which adds any section it does not find.
  if (!Serves(script)) return ErrorAnswer(kNoSuchGame + ("\"" + script + "\"."));
  Account account;
  if (std::string refused = Authenticate(request, address, &account); !refused.empty()) return refused;
  SectionInfo section;
  // A section added here starts with item size 0; false means the store's lookup or insert failed.
  if (!store_->FindSection(script, 0, &section))
    return ErrorAnswer("The score database is not available; try again later.");
  if (request.verb == Verb::kGetInfo) return Info(account, section);
  if (request.verb == Verb::kSend) return Send(account, section, request.param);
  return Receive(account, section, request.param);
}

bool ScoreService::Serves(const std::string& script) const {
  return std::find(sections_.begin(), sections_.end(), script) != sections_.end();
}

std::vector<SectionInfo> ScoreService::GameSections() {
  std::vector<SectionInfo> out;
  for (const std::string& script : sections_) {  // bounded by the configuration
    SectionInfo section;
    // Sections the store cannot find or add are left out, so the result may be shorter than the
    // configured list.
    if (store_->FindSection(script, 0, &section)) out.push_back(section);
  }
  return out;
}

// Rankings first, so that the answer cap never leaves them out.
std::string ScoreService::Info(const Account& account, const SectionInfo& section) {
  std::vector<ItemStamp> entries = RankingStamps(store_->RankingTimes(section.id));
  for (const ItemStamp& item : store_->TwoWayItems(account.id, section.id)) entries.push_back(item);
  return InfoAnswer(entries);
}

std::string ScoreService::Send(const Account& account, const SectionInfo& section, const std::string& param) {
  SentItems items;
  if (std::string why = ParseSendParam(param, &items); !why.empty()) return ErrorAnswer("Bad request: " + why + ".");
  for (const SentItem& item : items.items)  // bounded by the parsed request
    if (item.id >> 29 == 1 || item.id >> 29 == 3)
      return ErrorAnswer("Bad request: item " + Hex32(item.id) + " is not sent to the server.");
  // SaveSent returns only once the batch holding this SEND is committed; the handhelds' clock
  // stamps the rankings, and Unix seconds are stored as the time received.
  if (!store_->SaveSent(account.id, section, items, StandingUpdates(items), NowTallyoTime(), std::time(nullptr)))
    return ErrorAnswer("The scores could not be stored; try again later.");
  return "OK";
}

std::string ScoreService::Receive(const Account& account, const SectionInfo& section, const std::string& param) {
  std::vector<uint32_t> ids;
  if (std::string why = ParseReceiveParam(param, &ids); !why.empty()) return ErrorAnswer("Bad request: " + why + ".");
  std::vector<AnswerItem> items;
  std::vector<uint32_t> rankings;
  for (uint32_t id : ids) {  // bounded by the parsed request
    AnswerItem item;
    // Ids with any other top bits, and class-0 ids the store holds no row for, are dropped without
    // an error.
    if (id >> 29 == 3)
      rankings.push_back(id);
    else if (id >> 29 == 0 && store_->LoadItem(account.id, section.id, id, &item))
      items.push_back(std::move(item));
  }
  // Ranking items follow the two-way items whatever their order in the request.
  for (AnswerItem& item : RankingItems(store_, section.id, account, rankings)) items.push_back(std::move(item));
  // A handheld that never sent takes the rankings' own size.
  uint32_t size = store_->ItemSize(account.id, section);
  return ReceiveAnswer(size ? size : kRankingItemSize, items);
}

std::string ScoreService::CheckUser(std::string_view body, const std::string& address) {
  FormRequest request;
  if (std::string why = ParseFormRequest(body, &request); !why.empty()) return ErrorAnswer("Bad request: " + why + ".");
  if (request.verb != Verb::kCheckUser) return ErrorAnswer("Bad request: not an account check.");
  Account account;
  if (std::string refused = Authenticate(request, address, &account); !refused.empty()) return refused;
  return "OK";
}

}  // namespace server
