/*
 * Draws a game's HTML pages from a GameView. Header builds the top bar with the game link and the
 * sign-in state, Summary draws the shown player's standings, latest rounds and charts, and
 * Rankings draws one RankingTable per ranking. Text reaches the HTML only through Escape or Link,
 * and Page adds the shared frame. Which row is highlighted and which charts appear depend on
 * whether view.player is set, so Summary and RankingTable split the spread charts between them and
 * each is drawn once.
 */
#include "server/web/game_pages.h"

#include <algorithm>

#include "server/web/html.h"
#include "server/web/pages.h"
#include "server/web/svg_charts.h"

namespace server {

namespace {

constexpr size_t kLatestRoundsShown = 5;

// The game's name, and signing in, up or out.
std::string Header(const std::string& game, const Account& viewer, const std::string& message) {
  // With no game known the bar shows the service name as plain text; otherwise it links to the
  // game's leaderboard.
  std::string out = "<header><p class=\"game\">" +
                    (game.empty() ? Escape("Tallyo score service") : Link("/leaderboard/" + game, game)) + "</p>";
  // A signed-in viewer gets their name, linked to their player page when a game is known, and a
  // sign-out link; `message` is never shown in this branch.
  if (viewer.id)
    return out + "<p id=\"me\">Signed in as <b>" +
           (game.empty() ? Escape(viewer.name) : Link(PlayerPath(game, viewer.name), viewer.name)) + "</b> &middot; " +
           Link("/signout", "Sign out") + "</p></header>";
  // The hidden "section" field sends the current game with the sign-in, and is empty on pages
  // without a game.
  out += "<form method=\"post\" action=\"/signin\" aria-label=\"Sign in\">"
         "<input type=\"hidden\" name=\"section\" value=\"" + Escape(game) + "\">"
         "<span class=\"field\"><label for=\"user\">User name</label><input name=\"user\" id=\"user\" "
         "autocomplete=\"username\"></span><span class=\"field\"><label for=\"password\">Password</label>"
         "<input name=\"password\" id=\"password\" type=\"password\" autocomplete=\"current-password\"></span><button type=\"submit\" id=\"signin\">Sign in</button> " +
         Link(kSignUpPath, "Sign up") + "</form>";
  if (!message.empty()) out += "<p class=\"error\" id=\"message\" role=\"alert\">" + Escape(message) + "</p>";
  return out + "</header>";
}

std::string Th(const char* text, bool number = false) {
  return std::string("<th scope=\"col\"") + (number ? " class=\"n\"" : "") + ">" + text + "</th>";
}
std::string Td(const std::string& html, bool number = false) {
  return std::string(number ? "<td class=\"n\">" : "<td>") + html + "</td>";
}
std::string RankText(uint32_t rank, uint32_t entries) {
  // Rank 0 means unranked and shows an en dash; rank 3 with 40 entries gives "3 of 40".
  return rank ? std::to_string(rank) + " of " + std::to_string(entries) : "&ndash;";
}

// The player's own standing: best round per course, each statistic, the
// latest rounds, and the charts of them.
std::string Summary(const GameView& view, bool own) {
  const std::string& name = view.player.name;
  std::string out = "<section id=\"your-game\" aria-labelledby=\"your-game-title\"><h2 id=\"your-game-title\">" +
                    (own ? std::string("Your game") : Escape(name) + "&rsquo;s game") + "</h2>";
  out += "<table id=\"summary-courses\"><caption>Best round per course</caption><tr>" + Th("Course") +
         Th("Best", true) + Th("Rank", true) + Th("Date", true) + "</tr>";
  // Only course rankings where the player has an entry appear here; the statistics loop below
  // takes the other rankings.
  for (const RankingView& r : view.rankings) {
    if (!r.round_total || !r.standing.own_rank) continue;
    out += "<tr data-key=\"" + r.key + "\">" + Td(Link("#" + r.key, r.title)) +
           Td(std::to_string(r.standing.own_value), true) + Td(RankText(r.standing.own_rank, r.standing.entries), true) +
           Td(ShownDate(r.standing.own_time), true) + "</tr>";
  }
  out += "</table><table id=\"summary-statistics\"><caption>Statistics</caption><tr>" + Th("Statistic") +
         Th("Value", true) + Th("Rank", true) + "</tr>";
  for (const RankingView& r : view.rankings) {
    if (r.round_total || !r.standing.own_rank) continue;
    out += "<tr data-key=\"" + r.key + "\">" + Td(Escape(r.title)) + Td(Escape(ShownValue(r, r.standing.own_value)), true) +
           Td(RankText(r.standing.own_rank, r.standing.entries), true) + "</tr>";
  }
  out += "</table>";
  // Without rounds there is nothing to chart either, so the section closes early.
  if (view.rounds.empty()) return out + "<p>No rounds yet.</p>" + "</section>";
  out += "<table id=\"latest-rounds\"><caption>Latest rounds</caption><tr>" + Th("Date") + Th("Course") +
         Th("Total", true) + "</tr>";
  size_t shown = 0;
  // Walks back from the end of the oldest-first list, so the newest rounds come first, five at
  // most.
  for (auto it = view.rounds.rbegin(); it != view.rounds.rend() && shown < kLatestRoundsShown; ++it, ++shown) {
    // The fallback numbers courses from 1; the loop replaces it with the title of a course ranking
    // for that index, and the last match wins.
    std::string course = "Course " + std::to_string(it->course + 1);
    for (const RankingView& r : view.rankings)
      if (r.round_total && r.course == it->course) course = r.title;
    out += "<tr>" + Td(ShownDate(it->time)) + Td(Escape(course)) + Td(std::to_string(it->total), true) + "</tr>";
  }
  out += "</table>" + RoundsChart(view);
  for (const RankingView& r : view.rankings)
    if (r.round_total && r.standing.own_rank) out += SpreadChart(r, name);
  return out + "</section>";
}

std::string RankingTable(const RankingView& r, const GameView& view) {
  const Standing& s = r.standing;
  std::string out = "<section id=\"" + r.key + "\"><h3>" + Escape(r.title) + "</h3>";
  // A ranking with no entries shows only its heading and a note, with no table or chart.
  if (s.best.empty()) return out + "<p>No results yet.</p></section>";
  out += "<table class=\"ranking\"><caption class=\"sr\">" + Escape(r.title) + (r.round_total ? ": best round of each player" : "") +
         "</caption><tr>" + Th("Rank", true) + Th("Player") +
         Th(r.round_total ? "Best round" : "Value", true) + Th("Date", true) + "</tr>";
  auto row = [&](uint32_t rank, const RankedEntry& e) {
    // Rows are matched to the shown player by name, and only when a player is set.
    bool mine = view.player.id && e.name == view.player.name;
    return std::string(mine ? "<tr class=\"me\">" : "<tr>") + Td(std::to_string(rank), true) +
           Td(Link(PlayerPath(view.game, e.name), e.name)) + Td(Escape(ShownValue(r, e.value)), true) +
           Td(ShownDate(e.time), true) + "</tr>";
  };
  // `listed` records whether the player's row was already among the best, so it is not added
  // twice.
  bool listed = false;
  for (size_t i = 0; i < s.best.size(); ++i) {
    listed = listed || (view.player.id && s.best[i].name == view.player.name);
    out += row(uint32_t(i + 1), s.best[i]);
  }
  // A player ranked below the listed best gets one extra row with their real rank, for example 37
  // after rows 1 to 10.
  if (view.player.id && !listed && s.own_rank) out += row(s.own_rank, {view.player.name, s.own_value, s.own_time});
  out += "</table><p>" + std::to_string(s.entries) + (s.entries == 1 ? " player" : " players") + " ranked.</p>";
  if (r.round_total && !view.player.id) out += SpreadChart(r, "");  // else the summary has it
  return out + "</section>";
}

std::string Rankings(const GameView& view) {
  std::string out = "<section id=\"rankings\"><h2>Rankings</h2>";
  // Statistics follow the courses in view.rankings, so the first non-course ranking opens the
  // nested statistics section and every later one lands inside it; the flag also decides whether
  // that section needs closing.
  bool statistics = false;
  for (const RankingView& r : view.rankings) {
    if (!r.round_total && !statistics) {
      out += "<section id=\"statistics\"><h2>Statistics</h2>";
      statistics = true;
    }
    out += RankingTable(r, view);
  }
  return out + (statistics ? "</section>" : "") + "</section>";
}

}  // namespace

std::string PlayerPath(const std::string& game, const std::string& name) {
  // Each part is percent-escaped so a name with spaces or slashes stays one path segment; Link
  // then HTML-escapes the whole path.
  return "/" + PathPart(game) + "/player/" + PathPart(name);
}

std::string LeaderboardPage(const GameView& view, const std::string& message) {
  std::string body;
  // The player's own summary comes above the rankings only when a player is set.
  if (view.player.id) body += Summary(view, true);
  body += Rankings(view);
  // Page escapes the title, so the raw game name is passed.
  return Page(view.game + " rankings", body + "<p>" + Link("/", "All games") + "</p>",
              Header(view.game, view.viewer, message));
}

std::string PlayerPage(const GameView& view) {
  // The heading reads "Your game" when the viewer's id equals the shown player's id, and uses the
  // player's name otherwise.
  std::string body = Summary(view, view.viewer.id == view.player.id) + "<p>" +
                     Link("/leaderboard/" + view.game, "All rankings of " + view.game) + "</p>";
  return Page(view.player.name + " in " + view.game, body, Header(view.game, view.viewer, ""));
}

std::string NotFoundPage(const std::string& game, const Account& viewer, const std::string& what) {
  // The message is escaped because it describes what was asked for.
  return Page("Not found",
              "<p id=\"not-found\">" + Escape(what) + "</p><p>" + Link("/", "All games") + "</p>",
              Header(game, viewer, ""));
}

}  // namespace server
