// Every statement the score store runs, in the text both engines accept.
#pragma once

#include "server/store/sql_engine.h"

namespace server::sql {

inline constexpr Statement kAccountAdd{
    "account_add",
    "INSERT INTO accounts (name, hash, created) VALUES ($1, $2, $3) ON CONFLICT (name) DO NOTHING RETURNING id"};
inline constexpr Statement kAccountFind{"account_find", "SELECT id, name, hash FROM accounts WHERE name = $1"};

inline constexpr Statement kSectionFind{"section_find", "SELECT id, script, item_size FROM sections WHERE script = $1"};
inline constexpr Statement kSectionAdd{
    "section_add", "INSERT INTO sections (script, item_size) VALUES ($1, $2) ON CONFLICT (script) DO NOTHING"};
inline constexpr Statement kItemSizeSet{
    "item_size_set",
    "INSERT INTO item_sizes (account, section, item_size) VALUES ($1, $2, $3) ON CONFLICT (account, section) "
    "DO UPDATE SET item_size = excluded.item_size"};
inline constexpr Statement kItemSizeGet{"item_size_get",
                                        "SELECT item_size FROM item_sizes WHERE account = $1 AND section = $2"};
inline constexpr Statement kSectionsAll{"sections_all", "SELECT id, script, item_size FROM sections ORDER BY script"};

inline constexpr Statement kItemsList{"items_list",
                                      "SELECT item, time FROM items WHERE account = $1 AND section = $2 ORDER BY item"};
inline constexpr Statement kItemGet{"item_get",
                                    "SELECT time, data FROM items WHERE account = $1 AND section = $2 AND item = $3"};
inline constexpr Statement kItemPut{
    "item_put",
    "INSERT INTO items (account, section, item, time, data) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (account, section, item) DO UPDATE SET time = excluded.time, data = excluded.data"};
inline constexpr Statement kResultAdd{
    "result_add", "INSERT INTO results (account, section, item, time, data, received) VALUES ($1, $2, $3, $4, $5, $6)"};
inline constexpr Statement kResultsRecent{
    "results_recent",
    "SELECT item, time, data FROM results WHERE account = $1 AND section = $2 ORDER BY id DESC LIMIT $3"};

inline constexpr Statement kStandingBest{
    "standing_best",
    "INSERT INTO standings (section, category, account, value, sort_key, time) VALUES ($1, $2, $3, $4, $5, $6) "
    "ON CONFLICT (section, category, account) DO UPDATE SET value = excluded.value, sort_key = excluded.sort_key, "
    "time = excluded.time WHERE excluded.sort_key < standings.sort_key RETURNING account"};
inline constexpr Statement kStandingLatest{
    "standing_latest",
    "INSERT INTO standings (section, category, account, value, sort_key, time) VALUES ($1, $2, $3, $4, $5, $6) "
    "ON CONFLICT (section, category, account) DO UPDATE SET value = excluded.value, sort_key = excluded.sort_key, "
    "time = excluded.time WHERE excluded.time >= standings.time AND "
    "(excluded.value <> standings.value OR excluded.time <> standings.time) RETURNING account"};
// A ranking's time only ever grows, also when it changes twice in a second,
// so a handheld holding the older content always sees a newer time.
inline constexpr Statement kRankingTouch{
    "ranking_touch",
    "INSERT INTO ranking_times (section, category, time, entries) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (section, category) DO UPDATE SET time = CASE WHEN excluded.time > ranking_times.time "
    "THEN excluded.time ELSE ranking_times.time + 1 END, entries = ranking_times.entries + excluded.entries"};
inline constexpr Statement kRankingTimes{
    "ranking_times", "SELECT category, time FROM ranking_times WHERE section = $1 ORDER BY category"};
inline constexpr Statement kRankingTime{"ranking_time",
                                        "SELECT time, entries FROM ranking_times WHERE section = $1 AND category = $2"};
inline constexpr Statement kStandingTop{
    "standing_top",
    "SELECT a.name, s.value, s.time FROM standings s JOIN accounts a ON a.id = s.account "
    "WHERE s.section = $1 AND s.category = $2 ORDER BY s.sort_key, s.time, s.account LIMIT $3"};
inline constexpr Statement kStandingHas{
    "standing_has", "SELECT 1 FROM standings WHERE section = $1 AND category = $2 AND account = $3"};
inline constexpr Statement kStandingOwn{
    "standing_own",
    "SELECT value, sort_key, time FROM standings WHERE section = $1 AND category = $2 AND account = $3"};
inline constexpr Statement kStandingAhead{"standing_ahead",
                                          "SELECT COUNT(*) FROM standings WHERE section = $1 AND category = $2 AND "
                                          "(sort_key, time, account) < ($3, $4, $5)"};

inline constexpr Statement kSessionAdd{"session_add",
                                       "INSERT INTO sessions (token, account, expires) VALUES ($1, $2, $3)"};
inline constexpr Statement kSessionFind{"session_find",
                                        "SELECT s.account, a.name FROM sessions s JOIN accounts a ON a.id = s.account "
                                        "WHERE s.token = $1 AND s.expires > $2"};

}  // namespace server::sql
