// Every statement the score store runs, in the text both engines accept.
#pragma once

#include "server/store/sql_engine.h"

namespace server::sql {

// An INSERT of many rows at once: `head`, then a group of `columns`
// parameters a row, then `tail`. With `cast`, each parameter is given that
// type (rows in a VALUES list have no column to take it from).
struct RowsStatement {
  const char* name;
  const char* head;
  size_t columns;
  const char* tail;
  const char* cast = nullptr;
};

constexpr size_t kMaxRowsAStatement = 32;  // more rows go in further statements

// The statement for `rows` rows (1 to kMaxRowsAStatement), made once.
const Statement& RowsOf(const RowsStatement& base, size_t rows);

// Taken when the name or its key (the name without regard to case) is.
inline constexpr Statement kAccountAdd{
    "account_add",
    "INSERT INTO accounts (name, hash, created, name_key) VALUES ($1, $2, $3, $4) ON CONFLICT DO NOTHING RETURNING id"};
inline constexpr Statement kAccountsUnkeyed{"accounts_unkeyed",
                                            "SELECT id, name FROM accounts WHERE name_key IS NULL ORDER BY id"};
inline constexpr Statement kAccountKeySet{
    "account_key_set",
    "UPDATE accounts SET name_key = $1 WHERE id = $2 AND NOT EXISTS (SELECT 1 FROM accounts b WHERE b.name_key = $1)"};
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
// Items go in several rows a statement (see RowsOf): a SEND is a few
// statements, not one a row.
inline constexpr RowsStatement kItemPut{
    "item_put", "INSERT INTO items (account, section, item, time, data) VALUES ", 5,
    " ON CONFLICT (account, section, item) DO UPDATE SET time = excluded.time, data = excluded.data"};
// A result already stored (same account, section, item id and time) is not
// stored again; only changed data replaces it.
inline constexpr RowsStatement kResultAdd{
    "result_add", "INSERT INTO results (account, section, item, time, data, received) VALUES ", 6,
    " ON CONFLICT (account, section, item, time) DO UPDATE SET data = excluded.data, received = excluded.received "
    "WHERE results.data <> excluded.data"};
inline constexpr Statement kResultsRecent{
    "results_recent",
    "SELECT item, time, data FROM results WHERE account = $1 AND section = $2 ORDER BY id DESC LIMIT $3"};

// The first statement of every SEND's writes: moves the section's change
// counter on and holds the section's row until the commit, so that writers
// of one section take their turns and counters commit in order.
inline constexpr Statement kSectionBump{"section_bump", "UPDATE sections SET version = version + 1 WHERE id = $1"};
// Standings go several a statement too, each carrying the section's counter
// as the SEND moved it. Rows: section, category, account, value, sort key,
// time (at most one a category: one statement may not upsert a row twice).
#define TEEL_STANDING_ROWS_HEAD                                                         \
  "INSERT INTO standings (section, category, account, value, sort_key, time, version) " \
  "SELECT v.column1, v.column2, v.column3, v.column4, v.column5, v.column6, c.version FROM (VALUES "
#define TEEL_STANDING_ROWS_JOIN                                                                                   \
  ") AS v JOIN sections c ON c.id = v.column1 WHERE true "                                                        \
  "ON CONFLICT (section, category, account) DO UPDATE SET value = excluded.value, sort_key = excluded.sort_key, " \
  "time = excluded.time, version = excluded.version "
// Only a better key replaces (each account's best round).
inline constexpr RowsStatement kStandingBest{"standing_best", TEEL_STANDING_ROWS_HEAD, 6,
                                             TEEL_STANDING_ROWS_JOIN "WHERE excluded.sort_key < standings.sort_key",
                                             "BIGINT"};
// A result as late or later replaces (each account's latest statistic).
inline constexpr RowsStatement kStandingLatest{"standing_latest", TEEL_STANDING_ROWS_HEAD, 6,
                                               TEEL_STANDING_ROWS_JOIN
                                               "WHERE excluded.time >= standings.time AND "
                                               "(excluded.value <> standings.value OR excluded.time <> standings.time)",
                                               "BIGINT"};
#undef TEEL_STANDING_ROWS_HEAD
#undef TEEL_STANDING_ROWS_JOIN
// The time of every ranking whose standing this SEND changed (they carry
// its counter) moves. It only ever grows, also when it changes twice in a
// second, so a handheld holding the older content always sees a newer time.
inline constexpr Statement kRankingTouch{
    "ranking_touch",
    "INSERT INTO ranking_times (section, category, time, entries) "
    "SELECT s.section, s.category, CAST($2 AS BIGINT), 0 FROM standings s "
    "WHERE s.section = $1 AND s.version = (SELECT version FROM sections WHERE id = $1) AND s.account = $3 "
    "ON CONFLICT (section, category) DO UPDATE SET time = CASE WHEN excluded.time > ranking_times.time "
    "THEN excluded.time ELSE ranking_times.time + 1 END"};
// What changed in a section's rankings since counter $2, in one statement
// (so one consistent view): first a row per ranking with its time and the
// counter all of it was read at, then every standing changed after $2 with
// its account's name (the ranking's time NULL).
inline constexpr Statement kRankingChanges{
    "ranking_changes",
    "SELECT c.version, r.category, r.time, NULL, NULL, NULL, NULL, NULL, NULL "
    "FROM sections c JOIN ranking_times r ON r.section = c.id WHERE c.id = $1 "
    "UNION ALL "
    "SELECT NULL, s.category, NULL, s.account, s.value, s.sort_key, s.time, s.version, a.name "
    "FROM standings s JOIN accounts a ON a.id = s.account WHERE s.section = $1 AND s.version > $2"};

inline constexpr Statement kSessionAdd{"session_add",
                                       "INSERT INTO sessions (token, account, expires) VALUES ($1, $2, $3)"};
inline constexpr Statement kSessionDelete{"session_delete", "DELETE FROM sessions WHERE token = $1"};
inline constexpr Statement kSessionsPurge{"sessions_purge", "DELETE FROM sessions WHERE expires <= $1"};
inline constexpr Statement kSessionFind{"session_find",
                                        "SELECT s.account, a.name FROM sessions s JOIN accounts a ON a.id = s.account "
                                        "WHERE s.token = $1 AND s.expires > $2"};

}  // namespace server::sql
