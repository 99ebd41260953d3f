// The requests of the handhelds and the desktop programs: plain-text
// answers, "OK..." or "ER" and a sentence.
#include "server/http/form_fields.h"
#include "server/protocol/answers.h"
#include "server/protocol/form_request.h"
#include "server/routes/handlers.h"
#include "server/service/news_folder.h"

namespace server {

namespace {

// A script name as the games' section URLs have them.
bool ScriptName(std::string_view name) {
  // Between 1 and 64 letters, digits, underscores or hyphens; a dot never passes, so a name still
  // holding a suffix is refused.
  if (name.empty() || name.size() > 64) return false;
  for (char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

}  // namespace

void SectionRoute(RouteContext& c, const HttpRequest& req, std::string_view script, HttpResponse* res) {
  // Strips ".asp" only when something precedes it: "Teeline2.asp" becomes "Teeline2", while ".asp"
  // alone stays and then fails ScriptName because of its dot.
  if (script.size() > 4 && script.substr(script.size() - 4) == ".asp") script.remove_suffix(4);
  if (!ScriptName(script)) {
    res->status = 404;
    res->Set(ErrorAnswer("Not found."), kText);
    return;
  }
  res->Set(c.service->SectionRequest(std::string(script), req.body, req.remote_address), kText);
}

void AccountCheckRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res) {
  res->Set(c.service->CheckUser(req.body, req.remote_address), kText);
}

void NewsListRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res) {
  FormRequest request;
  // A non-empty string from ParseFormRequest is taken as a parse failure; a parsed request of any
  // other verb is refused too.
  if (!ParseFormRequest(req.body, &request).empty() || request.verb != Verb::kGetNewsFiles)
    return res->Set(ErrorAnswer("Bad request: not a news request."), kText);
  res->Set(NewsList(c.news_dir), kText);
}

void NewsFileRoute(RouteContext& c, const HttpRequest&, std::string_view name, HttpResponse* res) {
  std::string bytes, decoded;
  // The name is percent-decoded before the folder lookup; a bad encoding and a missing file both
  // give 404.
  if (!DecodePath(name, &decoded) || !ReadNewsFile(c.news_dir, decoded, &bytes)) {
    res->status = 404;
    return res->Set(ErrorAnswer("No such news file."), kText);
  }
  res->Set(std::move(bytes), "application/octet-stream");
}

}  // namespace server
