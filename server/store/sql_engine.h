// The narrow interface under the score store: one database connection that
// runs named, prepared statements with positional parameters ($1, $2, ...)
// and returns rows of values. SQLite and PostgreSQL each implement it once;
// everything above is written once for both.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace server {

struct SqlValue {
  enum Kind { kNull, kInt, kText, kBlob } kind = kNull;
  int64_t number = 0;
  std::string bytes;  // text or blob

  static SqlValue Int(int64_t v) { return SqlValue{kInt, v, {}}; }
  static SqlValue Text(std::string v) { return SqlValue{kText, 0, std::move(v)}; }
  static SqlValue Blob(std::string v) { return SqlValue{kBlob, 0, std::move(v)}; }
};

using SqlRow = std::vector<SqlValue>;

struct Statement {
  const char* name;
  const char* sql;  // the same text for both engines
};

// One statement of a transaction run whole (results not read).
struct SqlCall {
  const Statement* statement;
  std::vector<SqlValue> params;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  // Runs a statement (prepared on first use) and appends its result rows.
  virtual bool Run(const Statement& st, const std::vector<SqlValue>& params, std::vector<SqlRow>* rows) = 0;
  // A write transaction; Commit returns once the change is on disk.
  virtual bool Begin() = 0;
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;
  // Begin, the calls, commit: true only once committed (else rolled back).
  // PostgreSQL sends them all at once and waits once.
  virtual bool RunTransaction(const std::vector<SqlCall>& calls) = 0;
  // Brings the schema up to date (serialised between processes).
  virtual bool Migrate() = 0;
  virtual std::string LastError() const = 0;
};

// Opens one connection. `where` is a file path for SQLite, or a
// "postgresql://..." URL.
std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path, std::string* error);
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url, std::string* error);

}  // namespace server
