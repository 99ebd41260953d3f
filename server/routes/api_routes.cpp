// The JSON API: "/api/<game>/rankings" and "/api/<game>/player/<name>".
// Answers may be cached for a short while and revalidated by their tag.
#include <cstdio>
#include <functional>

#include "server/routes/game_view_load.h"
#include "server/routes/handlers.h"
#include "server/web/api_json.h"

namespace server {

namespace {

// The header value reads "application/json; charset=utf-8".
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kCaching = "public, max-age=30";  // rankings move at most once a sync
constexpr std::string_view kRankingsPart = "/rankings";
constexpr std::string_view kPlayerPart = "/player/";

// Every API answer, errors included, carries the caching, tag and cross-origin headers.
void Answer(const HttpRequest& req, int status, std::string body, HttpResponse* res) {
  char tag[32];
  // The tag is the body's std::hash as 16 hex digits in quotes, so equal bodies give equal tags
  // within one running process.
  std::snprintf(tag, sizeof tag, "\"%016zx\"", std::hash<std::string>{}(body));
  res->headers.emplace_back("Cache-Control", kCaching);
  res->headers.emplace_back("ETag", tag);
  res->headers.emplace_back("Access-Control-Allow-Origin", "*");  // for other sites' pages
  // Only a 200 answer whose tag matches If-None-Match becomes a 304 with an empty body. Error
  // answers are always sent whole.
  if (status == 200 && req.Header("if-none-match") == tag) {
    res->status = 304;
    return res->Set("", kJson);
  }
  res->status = status;
  res->Set(std::move(body), kJson);
}

}  // namespace

void ApiRoute(RouteContext& c, const HttpRequest& req, std::string_view rest, HttpResponse* res) {
  ScoreStore* store = c.service->store();
  size_t slash = rest.find('/');
  SectionInfo section;
  // The game name is the text before the first slash. A path with no further slash, such as
  // "Teeline2", gets a 404.
  if (slash == std::string_view::npos || !FindGame(c.service, rest.substr(0, slash), &section))
    return Answer(req, 404, ErrorJson("This server keeps no such game."), res);
  // `what` keeps its leading slash, so it is compared against "/rankings" and "/player/".
  std::string_view what = rest.substr(slash);
  if (what == kRankingsPart)
    return Answer(req, 200, RankingsJson(LoadGameView(store, section, c.courses, {}, {})), res);
  Account player;
  if (what.substr(0, kPlayerPart.size()) != kPlayerPart)
    return Answer(req, 404, ErrorJson("No such request: see /api/<game>/rankings and /api/<game>/player/<name>."),
                  res);
  // The player name is everything after "/player/" and is looked up as it stands.
  if (!FindPlayer(store, what.substr(kPlayerPart.size()), &player))
    return Answer(req, 404, ErrorJson("No player of that name plays " + section.script + " here."), res);
  Answer(req, 200, PlayerJson(LoadGameView(store, section, c.courses, {}, player)), res);
}

}  // namespace server
