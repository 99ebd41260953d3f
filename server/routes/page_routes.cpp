// The start page (every game's leaderboard) and the installation guide.
#include "server/routes/handlers.h"
#include "server/web/pages.h"

namespace server {

void StartPageRoute(RouteContext& c, const HttpRequest&, std::string_view, HttpResponse* res) {
  res->Set(StartPage(c.service->GameSections()), kHtml);
}

void GuidePageRoute(RouteContext&, const HttpRequest&, std::string_view, HttpResponse* res) {
  res->Set(GuidePage(), kHtml);
}

}  // namespace server
