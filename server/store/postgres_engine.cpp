// PostgreSQL under the score store, through libpq: several server processes
// on several machines share one database. Statements are prepared once per
// connection; integers and text travel as text, item data as binary.
#include <libpq-fe.h>

#include <cstdlib>
#include <set>

#include "server/store/migrations.h"
#include "server/store/sql_engine.h"

namespace server {

namespace {

constexpr Oid kByteaOid = 17;
constexpr Oid kInt8Oid = 20, kInt2Oid = 21, kInt4Oid = 23;
// Any number; every server process agrees on it, so one migrates at a time.
constexpr const char* kMigrationLock = "SELECT pg_advisory_xact_lock(72201)";

class PostgresConnection : public SqlConnection {
 public:
  explicit PostgresConnection(PGconn* conn) : conn_(conn) {}
  ~PostgresConnection() override { PQfinish(conn_); }

  bool Run(const Statement& st, const std::vector<SqlValue>& params, std::vector<SqlRow>* rows) override {
    if (!prepared_.count(st.name)) {
      PGresult* r = PQprepare(conn_, st.name, st.sql, 0, nullptr);
      bool ok = Check(r, PGRES_COMMAND_OK);
      if (!ok) return false;
      prepared_.insert(st.name);
    }
    std::vector<std::string> text(params.size());
    std::vector<const char*> values(params.size());
    std::vector<int> lengths(params.size()), formats(params.size());
    for (size_t i = 0; i < params.size(); ++i) {
      const SqlValue& v = params[i];
      if (v.kind == SqlValue::kNull) continue;
      text[i] = v.kind == SqlValue::kInt ? std::to_string(v.number) : v.bytes;
      values[i] = text[i].data();
      lengths[i] = static_cast<int>(text[i].size());
      formats[i] = v.kind == SqlValue::kBlob ? 1 : 0;
    }
    PGresult* r = PQexecPrepared(conn_, st.name, static_cast<int>(params.size()), values.data(), lengths.data(),
                                 formats.data(), 0);
    ExecStatusType status = PQresultStatus(r);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) return Check(r, PGRES_TUPLES_OK);
    int n = PQntuples(r), columns = PQnfields(r);
    for (int i = 0; rows && i < n; ++i) {  // bounded by the statement's result
      SqlRow row(columns);
      for (int c = 0; c < columns; ++c) row[c] = Cell(r, i, c);
      rows->push_back(std::move(row));
    }
    PQclear(r);
    return true;
  }

  bool Begin() override { return Exec("BEGIN"); }
  bool Commit() override { return Exec("COMMIT"); }
  void Rollback() override { Exec("ROLLBACK"); }
  bool Savepoint() override { return Exec("SAVEPOINT part"); }
  bool ReleaseSavepoint() override { return Exec("RELEASE SAVEPOINT part"); }
  void RollbackToSavepoint() override { Exec("ROLLBACK TO SAVEPOINT part"), Exec("RELEASE SAVEPOINT part"); }

  bool Migrate() override {
    if (!Begin()) return false;
    std::vector<SqlRow> rows;
    bool ok = Exec(kMigrationLock) && Exec("CREATE TABLE IF NOT EXISTS schema_version (version BIGINT NOT NULL)") &&
              Run({"version_get", "SELECT COALESCE(MAX(version), 0) FROM schema_version"}, {}, &rows);
    int64_t have = ok && !rows.empty() ? rows[0][0].number : 0;
    for (const Migration& m : PostgresMigrations()) {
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
  static SqlValue Cell(PGresult* r, int row, int column) {
    if (PQgetisnull(r, row, column)) return SqlValue();
    const char* text = PQgetvalue(r, row, column);
    Oid type = PQftype(r, column);
    if (type == kInt8Oid || type == kInt2Oid || type == kInt4Oid) return SqlValue::Int(std::strtoll(text, nullptr, 10));
    if (type == kByteaOid) {
      size_t length = 0;
      unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(text), &length);
      SqlValue v = SqlValue::Blob(std::string(reinterpret_cast<const char*>(bytes), bytes ? length : 0));
      PQfreemem(bytes);
      return v;
    }
    return SqlValue::Text(std::string(text, static_cast<size_t>(PQgetlength(r, row, column))));
  }

  bool Exec(const char* sql) { return Check(PQexec(conn_, sql), PGRES_COMMAND_OK, PGRES_TUPLES_OK); }

  bool Check(PGresult* r, ExecStatusType want, ExecStatusType also = PGRES_COMMAND_OK) {
    ExecStatusType status = PQresultStatus(r);
    bool ok = status == want || status == also;
    if (!ok) error_ = PQresultErrorMessage(r);
    PQclear(r);
    return ok;
  }

  PGconn* conn_;
  std::set<std::string> prepared_;
  std::string error_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& url, std::string* error) {
  PGconn* conn = PQconnectdb(url.c_str());
  if (!conn || PQstatus(conn) != CONNECTION_OK) {
    *error = conn ? PQerrorMessage(conn) : "cannot connect to " + url;
    PQfinish(conn);
    return nullptr;
  }
  // Warnings about schema objects that already exist are not for the log.
  PQsetNoticeProcessor(
      conn, [](void*, const char*) {}, nullptr);
  return std::make_unique<PostgresConnection>(conn);
}

}  // namespace server
