/*
 * Registers every route of the score server on a Router, each bound to one shared RouteContext.
 * Routes are tried in the order they are added. The exact paths and narrower prefixes therefore
 * come first, and the two "/" prefixes at the end catch the remaining GET pages and POST section
 * scripts.
 */
#include "server/routes/score_routes.h"

#include "server/routes/handlers.h"
#include "server/web/pages.h"

namespace server {

void AddScoreRoutes(RouteContext* context, Router* router) {
  using Handler = void (*)(RouteContext&, const HttpRequest&, std::string_view, HttpResponse*);
  // Each handler is wrapped in a lambda that keeps only the context pointer, which is why the
  // context must outlive the router.
  auto bind = [context](Handler handler) {
    return [context, handler](const HttpRequest& req, std::string_view rest, HttpResponse* res) {
      handler(*context, req, rest, res);
    };
  };
  router->Exact("POST", "/News.exe", bind(NewsListRoute));
  router->Prefix("GET", "/News/", bind(NewsFileRoute));
  router->Exact("POST", "/checkuser.asp", bind(AccountCheckRoute));
  for (const char* path : {kSignUpPath, "/signup"}) {
    router->Exact("GET", path, bind(SignUpFormRoute));
    router->Exact("POST", path, bind(SignUpRoute));
  }
  router->Exact("GET", kGuidePath, bind(GuidePageRoute));
  router->Exact("GET", "/", bind(StartPageRoute));
  router->Prefix("GET", "/leaderboard/", bind(LeaderboardRoute));
  router->Exact("POST", "/signin", bind(SignInRoute));
  router->Exact("GET", "/signout", bind(SignOutRoute));
  router->Prefix("GET", "/api/", bind(ApiRoute));
  // Every other page: a player's, or "not found".
  router->Prefix("GET", "/", bind(PlayerPageRoute));
  // Every other POST is a section script: "/<script>.asp" or "/<script>".
  router->Prefix("POST", "/", bind(SectionRoute));
}

}  // namespace server
