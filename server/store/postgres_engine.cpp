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
    if (!Prepare(st)) return false;
    Params p(params);
    PGresult* r = PQexecPrepared(conn_, st.name, p.count(), p.values.data(), p.lengths.data(), p.formats.data(), 0);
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

  // Pipeline mode: BEGIN, every call and COMMIT go out at once, then the
  // results come back in order; an error aborts the rest and the
  // transaction is rolled back.
  bool RunTransaction(const std::vector<SqlCall>& calls) override {
    for (const SqlCall& call : calls)  // bounded by the caller's list
      if (!Prepare(*call.statement)) return false;
    if (!PQenterPipelineMode(conn_)) return Fail("cannot enter pipeline mode");
    size_t sent = 0;  // commands queued, each owing a result
    bool ok = SendPlain("BEGIN");
    sent += ok;
    for (const SqlCall& call : calls) {  // bounded by the caller's list
      if (!ok) break;
      Params p(call.params);
      ok = PQsendQueryPrepared(conn_, call.statement->name, p.count(), p.values.data(), p.lengths.data(),
                               p.formats.data(), 0) == 1;
      sent += ok;
    }
    if (ok) {
      ok = SendPlain("COMMIT");
      sent += ok;
    }
    bool synced = PQpipelineSync(conn_) == 1;
    ok = ReadPipeline(sent + (synced ? 1 : 0)) && ok && synced;
    PQexitPipelineMode(conn_);
    if (!ok) Exec("ROLLBACK");
    return ok;
  }

  bool Begin() override { return Exec("BEGIN"); }
  bool Commit() override { return Exec("COMMIT"); }
  void Rollback() override { Exec("ROLLBACK"); }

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
  // Integers and text go as text, item data as binary.
  struct Params {
    explicit Params(const std::vector<SqlValue>& params)
        : text(params.size()), values(params.size()), lengths(params.size()), formats(params.size()) {
      for (size_t i = 0; i < params.size(); ++i) {  // bounded by the statement's parameters
        const SqlValue& v = params[i];
        if (v.kind == SqlValue::kNull) continue;
        if (v.kind == SqlValue::kInt) text[i] = std::to_string(v.number);
        const std::string& bytes = v.kind == SqlValue::kInt ? text[i] : v.bytes;
        values[i] = bytes.data();
        lengths[i] = static_cast<int>(bytes.size());
        formats[i] = v.kind == SqlValue::kBlob ? 1 : 0;
      }
    }
    int count() const { return static_cast<int>(values.size()); }
    std::vector<std::string> text;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
  };

  bool Prepare(const Statement& st) {
    if (prepared_.count(st.name)) return true;
    if (!Check(PQprepare(conn_, st.name, st.sql, 0, nullptr), PGRES_COMMAND_OK)) return false;
    prepared_.insert(st.name);
    return true;
  }

  bool SendPlain(const char* sql) {
    return PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
  }

  // Each command gives its result and then a null; the sync gives one more.
  bool ReadPipeline(size_t commands) {
    bool ok = true;
    size_t results = 0, nulls = 0;
    while (results < commands && nulls <= commands) {  // bounded: a broken link gives only nulls
      PGresult* r = PQgetResult(conn_);
      if (!r) {
        ++nulls;
        continue;
      }
      ++results;
      ExecStatusType status = PQresultStatus(r);
      if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_PIPELINE_SYNC) {
        if (ok && status != PGRES_PIPELINE_ABORTED) error_ = PQresultErrorMessage(r);
        ok = false;
      }
      PQclear(r);
    }
    return ok && results == commands;
  }

  bool Fail(const char* why) {
    error_ = why;
    return false;
  }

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
