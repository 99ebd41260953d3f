#include "server/store/migrations.h"

namespace server {

namespace {

// Accounts keep only a salted hash. A section's item size is the one a new
// section starts with; item_sizes keeps the size each account's handheld
// last sent, which is what its RECEIVE answers must carry. Items are the two-way items by account,
// section and id; results keep every sent-once item ever received; standings
// hold each account's entry in a ranking category, and ranking_times the time
// stamp its ranking items carry (its count of accounts ranked is no longer
// kept since step 2: the servers count in memory). Item ids and times are
// unsigned 32-bit numbers kept in 64-bit integers.
// Every SEND moves its section's change counter on (taking the section's row
// lock first, so that counters commit in order), and each standing it
// changes carries the counter's new value: a server process that has read
// the standings up to counter V reads only the rows above V to catch up,
// whoever wrote them. Older rows count as changed at 0. The servers keep
// the ranking order in memory, so the standings need no index by it (one
// index fewer to write at every SEND).
constexpr const char* kChangeVersions = R"sql(
ALTER TABLE sections ADD COLUMN version BIGINT NOT NULL DEFAULT 0;
ALTER TABLE standings ADD COLUMN version BIGINT NOT NULL DEFAULT 0;
CREATE INDEX standings_changes ON standings (section, version);
DROP INDEX standings_order;
)sql";

// Step 3. Names are unique without regard to case: each account's name_key
// (see NameKey) is unique; accounts made before it get theirs when a server
// opens the store, unless an older account holds that key already. A
// result is stored once: a SEND repeated after a lost answer carries the
// same items (id and time), so copies stored before are dropped, the first
// kept. Sessions are purged by their expiry.
constexpr const char* kOnceAndKeys = R"sql(
ALTER TABLE accounts ADD COLUMN name_key TEXT;
CREATE UNIQUE INDEX accounts_by_key ON accounts (name_key);
DELETE FROM results WHERE id NOT IN (SELECT MIN(id) FROM results GROUP BY account, section, item, time);
CREATE UNIQUE INDEX results_once ON results (account, section, item, time);
CREATE INDEX sessions_by_expiry ON sessions (expires);
)sql";

// Step 4. The average round (category 0x2110) and the putts per hole
// (0x2130) rank the fewer first, as golfers count them; 0 is no figure.
constexpr const char* kFewerFirst = R"sql(
DELETE FROM standings WHERE category IN (8464, 8496) AND value = 0;
UPDATE standings SET sort_key = value WHERE category IN (8464, 8496);
)sql";

constexpr Migration kSqlite[] = {
    {1, R"sql(
CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, hash TEXT NOT NULL,
                       created INTEGER NOT NULL);
CREATE TABLE sections (id INTEGER PRIMARY KEY, script TEXT NOT NULL UNIQUE, item_size INTEGER NOT NULL);
CREATE TABLE items (account INTEGER NOT NULL, section INTEGER NOT NULL, item INTEGER NOT NULL,
                    time INTEGER NOT NULL, data BLOB NOT NULL,
                    PRIMARY KEY (account, section, item)) WITHOUT ROWID;
CREATE TABLE results (id INTEGER PRIMARY KEY, account INTEGER NOT NULL, section INTEGER NOT NULL,
                      item INTEGER NOT NULL, time INTEGER NOT NULL, data BLOB NOT NULL,
                      received INTEGER NOT NULL);
CREATE INDEX results_by_account ON results (account, section, id);
CREATE TABLE standings (section INTEGER NOT NULL, category INTEGER NOT NULL, account INTEGER NOT NULL,
                        value INTEGER NOT NULL, sort_key INTEGER NOT NULL, time INTEGER NOT NULL,
                        PRIMARY KEY (section, category, account)) WITHOUT ROWID;
CREATE INDEX standings_order ON standings (section, category, sort_key, time, account);
CREATE TABLE ranking_times (section INTEGER NOT NULL, category INTEGER NOT NULL, time INTEGER NOT NULL,
                            entries INTEGER NOT NULL, PRIMARY KEY (section, category)) WITHOUT ROWID;
CREATE TABLE sessions (token TEXT PRIMARY KEY, account INTEGER NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE item_sizes (account INTEGER NOT NULL, section INTEGER NOT NULL, item_size INTEGER NOT NULL,
                         PRIMARY KEY (account, section)) WITHOUT ROWID;
INSERT INTO sections (script, item_size) VALUES ('Teeline2', 30);
)sql"},
    {2, kChangeVersions},
    {3, kOnceAndKeys},
    {4, kFewerFirst},
};

constexpr Migration kPostgres[] = {
    {1, R"sql(
CREATE TABLE accounts (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL UNIQUE, hash TEXT NOT NULL,
                       created BIGINT NOT NULL);
CREATE TABLE sections (id BIGSERIAL PRIMARY KEY, script TEXT NOT NULL UNIQUE, item_size BIGINT NOT NULL);
CREATE TABLE items (account BIGINT NOT NULL, section BIGINT NOT NULL, item BIGINT NOT NULL,
                    time BIGINT NOT NULL, data BYTEA NOT NULL,
                    PRIMARY KEY (account, section, item));
CREATE TABLE results (id BIGSERIAL PRIMARY KEY, account BIGINT NOT NULL, section BIGINT NOT NULL,
                      item BIGINT NOT NULL, time BIGINT NOT NULL, data BYTEA NOT NULL,
                      received BIGINT NOT NULL);
CREATE INDEX results_by_account ON results (account, section, id);
CREATE TABLE standings (section BIGINT NOT NULL, category BIGINT NOT NULL, account BIGINT NOT NULL,
                        value BIGINT NOT NULL, sort_key BIGINT NOT NULL, time BIGINT NOT NULL,
                        PRIMARY KEY (section, category, account));
CREATE INDEX standings_order ON standings (section, category, sort_key, time, account);
CREATE TABLE ranking_times (section BIGINT NOT NULL, category BIGINT NOT NULL, time BIGINT NOT NULL,
                            entries BIGINT NOT NULL, PRIMARY KEY (section, category));
CREATE TABLE sessions (token TEXT PRIMARY KEY, account BIGINT NOT NULL, expires BIGINT NOT NULL);
CREATE TABLE item_sizes (account BIGINT NOT NULL, section BIGINT NOT NULL, item_size BIGINT NOT NULL,
                         PRIMARY KEY (account, section));
INSERT INTO sections (script, item_size) VALUES ('Teeline2', 30);
)sql"},
    {2, kChangeVersions},
    {3, kOnceAndKeys},
    {4, kFewerFirst},
};

}  // namespace

std::span<const Migration> SqliteMigrations() { return kSqlite; }
std::span<const Migration> PostgresMigrations() { return kPostgres; }

}  // namespace server
