// A game's leaderboard page: every ranking, and the signed-in player's own
// rank and latest rounds.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "server/http/form_fields.h"
#include "server/rankings/categories.h"
#include "server/routes/handlers.h"
#include "server/routes/web_session.h"
#include "server/service/score_service.h"
#include "server/web/pages.h"

namespace server {

namespace {

constexpr uint32_t kRecentRounds = 5;
constexpr uint32_t kRecentResultsRead = 64;  // results looked at for the rounds among them

std::vector<uint32_t> LatestRounds(ScoreStore* store, const Account& me, const SectionInfo& section) {
  std::vector<uint32_t> rounds;
  if (!me.id) return rounds;
  for (const StoredResult& r : store->RecentResults(me.id, section.id, kRecentResultsRead))
    if (DescribeCategory(r.id & 0x1FFFFFFF).round_total && r.data.size() >= kValueOffset + 4 &&
        rounds.size() < kRecentRounds) {
      uint32_t v;
      std::memcpy(&v, r.data.data() + kValueOffset, 4);
      rounds.push_back(v);
    }
  return rounds;
}

// What the sign-in that led here says.
std::string SignInMessage(const HttpRequest& req) {
  std::string signin = FormField(req.query, "signin");
  if (signin == "wrong") return kBadAccount;
  if (signin == "wait") {
    unsigned long seconds = std::strtoul(FormField(req.query, "seconds").c_str(), nullptr, 10);
    seconds = std::clamp<unsigned long>(seconds, 1, 3600);
    return kTooManyFailures + std::to_string(seconds) + (seconds == 1 ? " second." : " seconds.");
  }
  return "";
}

}  // namespace

void LeaderboardRoute(RouteContext& c, const HttpRequest& req, std::string_view script, HttpResponse* res) {
  ScoreStore* store = c.service->store();
  std::vector<SectionInfo> all = c.service->GameSections();
  auto found = std::find_if(all.begin(), all.end(), [&](const SectionInfo& s) { return s.script == script; });
  if (found == all.end()) {
    res->status = 404;
    return res->Set(StartPage(all), kHtml);
  }
  const SectionInfo& section = *found;
  Account me = SessionAccount(store, req);
  std::vector<LeaderboardCategory> categories;
  for (uint32_t category : OfferedCategories(store->RankingTimes(section.id))) {
    CategoryInfo info = DescribeCategory(category);
    uint32_t divisor = !info.round_total && info.index < kStatisticCount - 1 ? 1000 : 1;
    categories.push_back(
        {info.title, info.round_total, divisor, store->LoadStanding(section.id, category, me.id, kBestEntries)});
  }
  res->Set(LeaderboardPage(section, categories, me, LatestRounds(store, me, section), SignInMessage(req)), kHtml);
}

}  // namespace server
