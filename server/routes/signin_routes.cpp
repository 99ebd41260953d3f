// Signing in to a leaderboard (to see one's own rank) and out again. A
// failed sign-in goes back to the page with the reason.
#include "server/http/form_fields.h"
#include "server/protocol/latin1.h"
#include "server/routes/handlers.h"
#include "server/routes/web_session.h"

namespace server {

namespace {

// Accepts 1 to 64 letters, digits, underscores, dots or hyphens; only such section names go into
// the redirect, and any other sends the browser back to "/".
bool PageName(const std::string& script) {
  if (script.empty() || script.size() > 64) return false;
  for (char c : script)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-')) return false;
  return true;
}

}  // namespace

void SignInRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res) {
  std::string name, password, script = FormField(req.body, "section");
  std::string page = PageName(script) ? "/leaderboard/" + script : "/";
  Account account;
  uint32_t wait = 0;
  // Starts as wrong, so a name or password that does not convert to Latin-1 is answered as a wrong
  // sign-in without asking the credential cache.
  auto outcome = CredentialCache::Outcome::kWrong;
  if (Utf8ToLatin1(FormField(req.body, "user"), &name) && Utf8ToLatin1(FormField(req.body, "password"), &password))
    outcome = c.service->credentials()->Check(c.service->store(), name, password, req.remote_address, &account, &wait);
  if (outcome == CredentialCache::Outcome::kValid) {
    StartSession(c.service->store(), account.id, res);
    return res->Redirect(page);
  }
  // The wait rides in the query for SignInMessage, which clamps it to 1..3600 seconds when the
  // page is drawn.
  res->Redirect(page + (outcome == CredentialCache::Outcome::kWait ? "?signin=wait&seconds=" + std::to_string(wait)
                                                                   : "?signin=wrong"));
}

void SignOutRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res) {
  // Deletes the stored session and clears the cookie before sending the browser home.
  EndSession(c.service->store(), req, res);
  res->Redirect("/");
}

}  // namespace server
