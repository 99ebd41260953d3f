// A game's pages: its leaderboard (the signed-in player's own game first),
// a player's public page "/<game>/player/<name>", and "not found" for
// every other address.
#include <algorithm>
#include <cstdlib>

#include "server/http/form_fields.h"
#include "server/routes/game_view_load.h"
#include "server/routes/handlers.h"
#include "server/routes/web_session.h"
#include "server/web/game_pages.h"

namespace server {

namespace {

constexpr std::string_view kPlayerPart = "/player/";

// What the sign-in that led here says.
std::string SignInMessage(const HttpRequest& req) {
  std::string signin = FormField(req.query, "signin");
  if (signin == "wrong") return kBadAccount;
  if (signin == "wait") {
    unsigned long seconds = std::strtoul(FormField(req.query, "seconds").c_str(), nullptr, 10);
    // A missing or unreadable seconds field parses as 0 and is raised to 1, giving "1 second.";
    // 7200 is cut to 3600, giving "3600 seconds.".
    seconds = std::clamp<unsigned long>(seconds, 1, 3600);
    return kTooManyFailures + std::to_string(seconds) + (seconds == 1 ? " second." : " seconds.");
  }
  // Any other value, or none, shows no message.
  return "";
}

// Sends the not-found page with status 404; `game` is empty until a game is known.
void NotFound(const std::string& game, const Account& viewer, const std::string& what, HttpResponse* res) {
  res->status = 404;
  res->Set(NotFoundPage(game, viewer, what), kHtml);
}

}  // namespace

void LeaderboardRoute(RouteContext& c, const HttpRequest& req, std::string_view script, HttpResponse* res) {
  ScoreStore* store = c.service->store();
  Account me = SessionAccount(store, req);
  SectionInfo section;
  if (!FindGame(c.service, script, &section))
    return NotFound("", me, "This server keeps no game called \"" + std::string(script) + "\".", res);
  // The viewer is also the player, so a signed-in visitor sees their own entries and rounds;
  // without a session the account has id 0 and none are read.
  GameView view = LoadGameView(store, section, c.courses, me, me);
  res->Set(LeaderboardPage(view, SignInMessage(req)), kHtml);
}

void PlayerPageRoute(RouteContext& c, const HttpRequest& req, std::string_view rest, HttpResponse* res) {
  ScoreStore* store = c.service->store();
  Account me = SessionAccount(store, req);
  // The first "/player/" splits the path: "Teeline2/player/jos%C3%A9" gives the game "Teeline2"
  // and the encoded name "jos%C3%A9".
  size_t part = rest.find(kPlayerPart);
  if (part == std::string_view::npos) return NotFound("", me, "There is no page at this address.", res);
  SectionInfo section;
  if (!FindGame(c.service, rest.substr(0, part), &section))
    return NotFound("", me, "This server keeps no game called \"" + std::string(rest.substr(0, part)) + "\".", res);
  Account player;
  if (!FindPlayer(store, rest.substr(part + kPlayerPart.size()), &player))
    return NotFound(section.script, me, "No player of that name plays " + section.script + " here.", res);
  res->Set(PlayerPage(LoadGameView(store, section, c.courses, me, player)), kHtml);
}

}  // namespace server
