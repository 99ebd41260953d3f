/*
 * Keeps browser sign-ins. StartSession stores a fresh random token for an account and sends it as
 * a cookie. SessionAccount looks the cookie's token up against the current time, and EndSession
 * deletes it and expires the cookie. The cookie's Max-Age equals kSessionSeconds, 2,592,000
 * seconds, the same span the store's expiry is given.
 */
#include "server/routes/web_session.h"

#include <openssl/rand.h>

#include <ctime>

#include "scorelib/sync/hex.h"
#include "server/http/form_fields.h"

namespace server {

namespace {

constexpr const char* kSessionCookie = "tallyo_session";

std::string Token(const HttpRequest& req) { return CookieValue(req.Header("cookie"), kSessionCookie); }

}  // namespace

Account SessionAccount(ScoreStore* store, const HttpRequest& req) {
  Account me;
  store->SessionAccount(Token(req), std::time(nullptr), &me);
  return me;
}

void StartSession(ScoreStore* store, int64_t account, HttpResponse* res) {
  uint8_t bytes[24];
  // Without random bytes no session is stored and no cookie is sent, so the visitor stays signed
  // out.
  if (RAND_bytes(bytes, sizeof bytes) != 1) return;
  std::string token;
  tallyo::AppendHexBytes(&token, bytes, sizeof bytes);
  int64_t now = std::time(nullptr);
  if (store->AddSession(token, account, now + kSessionSeconds, now))
    res->headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=" + token +
                                                "; Path=/; HttpOnly; SameSite=Lax; Max-Age=" +
                                                std::to_string(kSessionSeconds));
}

void EndSession(ScoreStore* store, const HttpRequest& req, HttpResponse* res) {
  if (std::string token = Token(req); !token.empty()) store->DeleteSession(token);
  res->headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=; Path=/; Max-Age=0");
}

}  // namespace server
