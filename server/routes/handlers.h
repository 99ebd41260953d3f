// One handler a page or request kind. `rest` is the part of the path after
// the route's prefix (the script, the news file's name), empty otherwise.
#pragma once

#include <string_view>

#include "server/http/http_message.h"
#include "server/routes/route_context.h"

namespace server {

// The handhelds' section requests (GETINFO, SEND, RECEIVE) to "/<script>.asp".
void SectionRoute(RouteContext& c, const HttpRequest& req, std::string_view script, HttpResponse* res);
// The setup program's CHECKUSER.
void AccountCheckRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
// "/News.exe" (the list) and "/News/<name>" (a file).
void NewsListRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void NewsFileRoute(RouteContext& c, const HttpRequest& req, std::string_view name, HttpResponse* res);

// The web pages.
void StartPageRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void GuidePageRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void SignUpFormRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void SignUpRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void SignInRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void SignOutRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res);
void LeaderboardRoute(RouteContext& c, const HttpRequest& req, std::string_view script, HttpResponse* res);
// "/<game>/player/<name>", and "not found" for any other page.
void PlayerPageRoute(RouteContext& c, const HttpRequest& req, std::string_view rest, HttpResponse* res);
// "/api/<game>/rankings" and "/api/<game>/player/<name>".
void ApiRoute(RouteContext& c, const HttpRequest& req, std::string_view rest, HttpResponse* res);

}  // namespace server
