// The sign-up form and the account it makes.
#include <ctime>

#include "server/accounts/account_rules.h"
#include "server/accounts/password_hash.h"
#include "server/http/form_fields.h"
#include "server/protocol/latin1.h"
#include "server/routes/handlers.h"
#include "server/routes/web_session.h"
#include "server/web/pages.h"

namespace server {

namespace {

// Empty when the form's name and passwords make a valid account (then
// `latin_password` is filled), else the reason shown above the form.
std::string CheckForm(const std::string& name, const std::string& password, const std::string& again,
                      std::string* latin_password) {
  std::string latin_name;
  if (!Utf8ToLatin1(name, &latin_name) || !Utf8ToLatin1(password, latin_password))
    return "Use only letters the handheld can type (Latin-1).";
  if (std::string why = CheckNewName(latin_name); !why.empty()) return why;
  if (std::string why = CheckNewPassword(*latin_password); !why.empty()) return why;
  if (password != again) return "The two passwords differ.";
  return "";
}

}  // namespace

void SignUpFormRoute(RouteContext&, const HttpRequest&, std::string_view, HttpResponse* res) {
  res->Set(SignUpPage("", ""), kHtml);
}

void SignUpRoute(RouteContext& c, const HttpRequest& req, std::string_view, HttpResponse* res) {
  ScoreStore* store = c.service->store();
  std::string name = FormField(req.body, "user"), latin_password;
  std::string why = CheckForm(name, FormField(req.body, "password"), FormField(req.body, "again"), &latin_password);
  // Counted before the hashing, which is what a flood of sign-ups would cost.
  if (why.empty() && !c.signups.Allow(req.remote_address, SignUpLimit::Clock::now()))
    why = "Too many accounts were made from your address; please try again in an hour.";
  std::string hash;
  if (why.empty() && (hash = HashPassword(latin_password)).empty())
    why = "The account cannot be created now; try again later.";
  if (why.empty() && !store->CreateAccount(name, hash, std::time(nullptr), &why))
    why = why == "the name is taken" ? "The user name " + name + " is taken; please choose another."
                                     : "The account cannot be created now; try again later.";
  if (!why.empty()) return res->Set(SignUpPage(why, name), kHtml);
  Account made;
  if (store->FindAccount(name, &made)) StartSession(store, made.id, res);
  res->Set(SignedUpPage(name), kHtml);
}

}  // namespace server
