/*
 * Builds the data a game's leaderboard and player pages show. FindGame and FindPlayer turn a
 * path's script and encoded name into a configured section and an account. LoadGameView then walks
 * each category OfferedCategories picks from the section's ranking times, names courses from the
 * given CourseNaming list and statistics from StatisticNamed, and loads each standing around the
 * chosen player. Rounds adds that player's round totals, read from raw stored results.
 */
#include "server/routes/game_view_load.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "server/http/form_fields.h"
#include "server/rankings/categories.h"

namespace server {

namespace {

// Each round sends seven results (the total and six statistics): this many
// results hold the last 200 rounds or so, enough for a chart to read.
constexpr uint32_t kHistoryResults = 1400;
// Players whose best rounds make a course's spread chart.
constexpr uint32_t kSpreadPlayers = 5000;

// "Greens in regulation" -> "greens-in-regulation".
std::string KeyOf(const std::string& title) {
  // Each run of characters that are not letters or digits becomes one hyphen, and none is written
  // before the first letter. A trailing hyphen stays, so "Fairways hit (%)" gives "fairways-hit-".
  std::string key;
  for (char c : title) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    else if (!key.empty() && key.back() != '-')
      key.push_back('-');
  }
  return key;
}

std::vector<RoundPlayed> Rounds(ScoreStore* store, const Account& player, const SectionInfo& section) {
  std::vector<RoundPlayed> rounds;
  if (!player.id) return rounds;
  for (const StoredResult& r : store->RecentResults(player.id, section.id, kHistoryResults)) {
    CategoryInfo info = DescribeCategory(r.id & 0x1FFFFFFF);
    // Only round totals count, and only results long enough to hold four value bytes at
    // kValueOffset; a total of 0 is dropped too.
    if (!info.round_total || r.data.size() < kValueOffset + 4) continue;
    uint32_t total;
    std::memcpy(&total, r.data.data() + kValueOffset, 4);
    if (total) rounds.push_back({info.index, total, r.time});
  }
  std::reverse(rounds.begin(), rounds.end());  // read newest first
  return rounds;
}

}  // namespace

bool FindGame(ScoreService* service, std::string_view script, SectionInfo* out) {
  for (const SectionInfo& s : service->GameSections())  // bounded by the configured games
    if (s.script == script) return *out = s, true;
  return false;
}

bool FindPlayer(ScoreStore* store, std::string_view encoded_name, Account* out) {
  std::string name;
  if (!DecodePath(encoded_name, &name) || name.empty() || !store->FindAccount(name, out)) return false;
  // The password hash is cleared so no page built from this account can carry it.
  out->hash.clear();  // nothing a page needs
  return true;
}

GameView LoadGameView(ScoreStore* store, const SectionInfo& section, const std::vector<CourseNaming>& courses,
                      const Account& viewer, const Account& player) {
  GameView view;
  view.game = section.script;
  view.viewer = viewer;
  view.player = player;
  for (uint32_t category : OfferedCategories(store->RankingTimes(section.id))) {
    CategoryInfo info = DescribeCategory(category);
    RankingView r;
    r.category = category;
    r.round_total = info.round_total;
    if (info.round_total) {
      CourseNaming course = CourseNamed(courses, info.index);
      r.title = course.name;
      // Course keys count from 1: course index 0 gets "course-1".
      r.key = "course-" + std::to_string(info.index + 1);
      r.course = info.index;
      r.par = course.par;
      // Read with player id 0, so these are the best entries alone, up to kSpreadPlayers of them;
      // the standing below is loaded again around the player.
      for (const RankedEntry& e : store->LoadStanding(section.id, category, 0, kSpreadPlayers).best)
        r.best_rounds.push_back(e.value);
    } else {
      const StatisticNaming& naming = StatisticNamed(info.index);
      r.title = naming.title;
      r.key = KeyOf(naming.title);
      r.unit = naming.unit;
      r.divisor = naming.divisor;
    }
    r.standing = store->LoadStanding(section.id, category, player.id, kBestEntries);
    view.rankings.push_back(std::move(r));
  }
  view.rounds = Rounds(store, player, section);
  return view;
}

}  // namespace server
