// A signed-in browser: a random token in a cookie, kept in the store until
// it expires (then purged) or its owner signs out (then deleted).
#pragma once

#include <cstdint>

#include "server/http/http_message.h"
#include "server/store/score_store.h"

namespace server {

inline constexpr int64_t kSessionSeconds = 30 * 24 * 3600;

// The signed-in account (id 0: nobody).
Account SessionAccount(ScoreStore* store, const HttpRequest& req);
void StartSession(ScoreStore* store, int64_t account, HttpResponse* res);
// Deletes the request's session from the store and the cookie from the
// browser.
void EndSession(ScoreStore* store, const HttpRequest& req, HttpResponse* res);

}  // namespace server
