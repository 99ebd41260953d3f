// SQLite under the score store: one file in the data folder, write-ahead
// log, every commit synced to disk before it returns.
#include <sqlite3.h>

#include <map>

#include "server/store/migrations.h"
#include "server/store/sql_engine.h"

namespace server {

namespace {

// "$1" becomes "?1": SQLite's numbered parameters.
std::string SqliteText(const char* sql) {
  // The Statement text is copied, not changed. "$1, $2" becomes "?1, ?2", and the numbers stay so
  // that one parameter can appear twice, as $1 does in kAccountKeySet.
  std::string out = sql;
  for (char& c : out)
    if (c == '$') c = '?';
  return out;
}

// The handle is opened with SQLITE_OPEN_NOMUTEX, so a connection must be used by one thread at a
// time. Its prepared statements are kept by name for its whole life.
class SqliteConnection : public SqlConnection {
 public:
  explicit SqliteConnection(sqlite3* db) : db_(db) {}
  ~SqliteConnection() override {
    // Statements are finalized before close_v2, so the handle closes at once instead of lingering
    // until they are gone.
    for (auto& [name, st] : prepared_) sqlite3_finalize(st);
    sqlite3_close_v2(db_);
  }

  // params[0] binds to ?1. Whether the call succeeds or fails, the cached statement is reset and
  // its bindings cleared, so the next call starts clean.
  bool Run(const Statement& st, const std::vector<SqlValue>& params, std::vector<SqlRow>* rows) override {
    sqlite3_stmt* s = Prepared(st);
    if (!s) return false;
    for (size_t i = 0; i < params.size(); ++i) {
      const SqlValue& v = params[i];
      int at = static_cast<int>(i + 1);
      // SQLITE_TRANSIENT makes SQLite copy the bytes, so the SqlValue need not outlive the
      // binding. kNull binds NULL.
      if (v.kind == SqlValue::kInt)
        sqlite3_bind_int64(s, at, v.number);
      else if (v.kind == SqlValue::kText)
        sqlite3_bind_text(s, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
      else if (v.kind == SqlValue::kBlob)
        sqlite3_bind_blob(s, at, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
      else
        sqlite3_bind_null(s, at);
    }
    int rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {  // bounded by the statement's result
      // With no rows vector the statement is still stepped to its end, which the writes run by
      // RunTransaction rely on.
      if (!rows) continue;
      SqlRow row(sqlite3_column_count(s));
      for (int c = 0; c < static_cast<int>(row.size()); ++c) {
        int type = sqlite3_column_type(s, c);
        // NULL columns, and any REAL column, stay as the default kNull with number 0.
        if (type == SQLITE_INTEGER) {
          row[c] = SqlValue::Int(sqlite3_column_int64(s, c));
        } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
          // The blob pointer is fetched before the byte count, the order SQLite requires. An empty
          // value may give a null pointer, so "" with length 0 stands in for it.
          const char* p = static_cast<const char*>(sqlite3_column_blob(s, c));
          std::string bytes(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(s, c)));
          row[c] = type == SQLITE_TEXT ? SqlValue::Text(std::move(bytes)) : SqlValue::Blob(std::move(bytes));
        }
      }
      rows->push_back(std::move(row));
    }
    // Any code other than SQLITE_DONE fails the call, including busy after the timeout or a
    // constraint error. Rows already appended stay in `rows`.
    bool ok = rc == SQLITE_DONE;
    if (!ok) error_ = sqlite3_errmsg(db_);
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return ok;
  }

  // IMMEDIATE takes the write lock at once, so two writers never deadlock
  // upgrading their read locks; the busy timeout queues them.
  bool Begin() override { return Exec("BEGIN IMMEDIATE"); }
  bool Commit() override { return Exec("COMMIT"); }
  void Rollback() override { Exec("ROLLBACK"); }
  // The loop stops at the first failing call, and a failed COMMIT also ends in Rollback. An empty
  // list commits an empty transaction and returns true.
  bool RunTransaction(const std::vector<SqlCall>& calls) override {
    if (!Begin()) return false;
    bool ok = true;
    for (const SqlCall& call : calls)  // bounded by the caller's list
      if (!(ok = Run(*call.statement, call.params, nullptr))) break;
    if (ok && Commit()) return true;
    Rollback();
    return false;
  }

  // All of it runs in one IMMEDIATE transaction, so a second process waits for the write lock,
  // then reads the higher version and skips what is already done. With version 2 stored and
  // migrations 1 to 4, only 3 and 4 run and are recorded.
  bool Migrate() override {
    if (!Begin()) return false;
    std::vector<SqlRow> rows;
    bool ok = Exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)") &&
              Run({"version_get", "SELECT MAX(version) FROM schema_version"}, {}, &rows);
    // MAX over an empty table gives one NULL row, which Run leaves as number 0, so a new file
    // reads as version 0.
    int64_t have = ok && !rows.empty() ? rows[0][0].number : 0;
    for (const Migration& m : SqliteMigrations()) {
      // After a failure the remaining migrations are skipped, and the rollback also undoes the
      // CREATE TABLE.
      if (!ok || m.version <= have) continue;
      ok = Exec(m.sql) && Run({"version_add", "INSERT INTO schema_version (version) VALUES ($1)"},
                              {SqlValue::Int(m.version)}, nullptr);
    }
    if (ok) return Commit();
    Rollback();
    return false;
  }

  std::string LastError() const override { return error_; }

 private:
  // Runs raw text, possibly several statements, with no parameters and no rows read back.
  bool Exec(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = message ? message : "sqlite error";
    sqlite3_free(message);
    return false;
  }

  // Statements are looked up by name only, so each name must stand for one text. A failed prepare
  // is not cached, so it is tried again on the next call.
  sqlite3_stmt* Prepared(const Statement& st) {
    auto it = prepared_.find(st.name);
    if (it != prepared_.end()) return it->second;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v3(db_, SqliteText(st.sql).c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK) {
      error_ = sqlite3_errmsg(db_);
      return nullptr;
    }
    prepared_[st.name] = s;
    return s;
  }

  sqlite3* db_;
  std::map<std::string, sqlite3_stmt*> prepared_;
  std::string error_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::string* error) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    *error = db ? sqlite3_errmsg(db) : "cannot open " + path;
    sqlite3_close_v2(db);
    return nullptr;
  }
  // A connection blocked by another's BEGIN IMMEDIATE retries for up to 30000 ms before the call
  // fails busy.
  sqlite3_busy_timeout(db, 30000);
  char* message = nullptr;
  // WAL lets readers run beside one writer, FULL syncs on every commit, and foreign keys are set
  // here because SQLite enables them per connection.
  if (sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;", nullptr, nullptr,
                   &message) != SQLITE_OK) {
    *error = message ? message : "cannot set up " + path;
    sqlite3_free(message);
    sqlite3_close_v2(db);
    return nullptr;
  }
  return std::make_unique<SqliteConnection>(db);
}

}  // namespace server
