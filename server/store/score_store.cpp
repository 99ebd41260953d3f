#include "server/store/score_store.h"

#include <algorithm>

#include "server/protocol/latin1.h"
#include "server/store/statements.h"

namespace server {

namespace {

SqlValue Int(int64_t v) { return SqlValue::Int(v); }
SqlValue Text(const std::string& v) { return SqlValue::Text(v); }

bool IsPostgresUrl(const std::string& where) {
  return where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0;
}

uint32_t U32(const SqlValue& v) { return static_cast<uint32_t>(v.number); }

}  // namespace

// A connection borrowed from the pool for one operation; one that failed is
// dropped rather than returned, so a broken link is not used again.
class ScoreStore::Lease {
 public:
  explicit Lease(ScoreStore* store) : store_(store) {
    {
      std::lock_guard<std::mutex> hold(store_->lock_);
      if (!store_->idle_.empty()) {
        conn_ = std::move(store_->idle_.back());
        store_->idle_.pop_back();
      }
    }
    if (!conn_) {
      std::string error;
      conn_ = store_->Connect(&error);
    }
  }
  ~Lease() {
    if (conn_ && ok_) {
      std::lock_guard<std::mutex> hold(store_->lock_);
      store_->idle_.push_back(std::move(conn_));
    }
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  explicit operator bool() const { return conn_ != nullptr; }
  SqlConnection* operator->() { return conn_.get(); }

  bool Run(const Statement& st, std::vector<SqlValue> params, std::vector<SqlRow>* rows = nullptr) {
    if (!conn_) return false;
    bool ran = conn_->Run(st, params, rows);
    ok_ = ok_ && ran;
    return ran;
  }
  bool RunTransaction(const std::vector<SqlCall>& calls) {
    if (!conn_) return false;
    bool ran = conn_->RunTransaction(calls);
    ok_ = ok_ && ran;
    return ran;
  }
  void Fail() { ok_ = false; }

 private:
  ScoreStore* store_;
  std::unique_ptr<SqlConnection> conn_;
  bool ok_ = true;
};

std::unique_ptr<ScoreStore> ScoreStore::Open(const std::string& where, std::string* error) {
  std::unique_ptr<ScoreStore> store(new ScoreStore(where));
  std::unique_ptr<SqlConnection> first = store->Connect(error);
  if (!first) return nullptr;
  if (!first->Migrate()) {
    *error = "cannot bring the schema up to date: " + first->LastError();
    return nullptr;
  }
  store->idle_.push_back(std::move(first));
  store->KeyOlderAccounts();
  return store;
}

// Accounts made before names had keys get theirs; one whose key an older
// account holds keeps none (it still signs in by its exact name). Bounded
// by the accounts without a key, which only an upgraded database has.
void ScoreStore::KeyOlderAccounts() {
  Lease db(this);
  std::vector<SqlRow> rows;
  if (!db.Run(sql::kAccountsUnkeyed, {}, &rows)) return;
  for (const SqlRow& r : rows) db.Run(sql::kAccountKeySet, {Text(NameKey(r[1].bytes)), Int(r[0].number)});
}

ScoreStore::~ScoreStore() = default;

std::unique_ptr<SqlConnection> ScoreStore::Connect(std::string* error) {
  return IsPostgresUrl(where_) ? OpenPostgres(where_, error) : OpenSqlite(where_, error);
}

bool ScoreStore::CreateAccount(const std::string& name, const std::string& hash, int64_t now, std::string* error) {
  Lease db(this);
  std::vector<SqlRow> rows;
  if (!db.Run(sql::kAccountAdd, {Text(name), Text(hash), Int(now), Text(NameKey(name))}, &rows)) {
    *error = db ? db->LastError() : "the database cannot be reached";
    return false;
  }
  if (rows.empty()) {
    *error = "the name is taken";
    return false;
  }
  return true;
}

bool ScoreStore::FindAccount(const std::string& name, Account* out) {
  Lease db(this);
  std::vector<SqlRow> rows;
  if (!db.Run(sql::kAccountFind, {Text(name)}, &rows) || rows.empty()) return false;
  *out = Account{rows[0][0].number, rows[0][1].bytes, rows[0][2].bytes};
  return true;
}

// A section, once made, never changes: each is read from the database once.
bool ScoreStore::FindSection(const std::string& script, uint32_t item_size, SectionInfo* out) {
  {
    std::lock_guard<std::mutex> hold(lock_);
    if (auto it = sections_.find(script); it != sections_.end()) {
      *out = it->second;
      return true;
    }
  }
  Lease db(this);
  std::vector<SqlRow> rows;
  if (!db.Run(sql::kSectionFind, {Text(script)}, &rows)) return false;
  if (rows.empty() && (!db.Run(sql::kSectionAdd, {Text(script), Int(item_size)}) ||
                       !db.Run(sql::kSectionFind, {Text(script)}, &rows) || rows.empty()))
    return false;
  *out = SectionInfo{rows[0][0].number, rows[0][1].bytes, U32(rows[0][2])};
  std::lock_guard<std::mutex> hold(lock_);
  if (sections_.size() < kMaxSections) sections_.emplace(script, *out);
  return true;
}

std::vector<SectionInfo> ScoreStore::Sections() {
  Lease db(this);
  std::vector<SqlRow> rows;
  std::vector<SectionInfo> out;
  if (db.Run(sql::kSectionsAll, {}, &rows))
    for (const SqlRow& r : rows) out.push_back({r[0].number, r[1].bytes, U32(r[2])});
  return out;
}

uint32_t ScoreStore::ItemSize(int64_t account, const SectionInfo& section) {
  Lease db(this);
  std::vector<SqlRow> rows;
  if (db.Run(sql::kItemSizeGet, {Int(account), Int(section.id)}, &rows) && !rows.empty()) return U32(rows[0][0]);
  return section.item_size;
}

std::vector<ItemStamp> ScoreStore::TwoWayItems(int64_t account, int64_t section) {
  Lease db(this);
  std::vector<SqlRow> rows;
  std::vector<ItemStamp> out;
  if (db.Run(sql::kItemsList, {Int(account), Int(section)}, &rows))
    for (const SqlRow& r : rows) out.push_back({U32(r[0]), U32(r[1])});
  return out;
}

bool ScoreStore::LoadItem(int64_t account, int64_t section, uint32_t id, AnswerItem* out) {
  Lease db(this);
  std::vector<SqlRow> rows;
  if (!db.Run(sql::kItemGet, {Int(account), Int(section), Int(id)}, &rows) || rows.empty()) return false;
  *out = AnswerItem{id, U32(rows[0][0]), rows[0][1].bytes};
  return true;
}

// One SEND waiting to be written with the others of its batch.
struct ScoreStore::PendingSave {
  int64_t account;
  const SectionInfo* section;
  const SentItems* items;
  const std::vector<StandingUpdate>* updates;
  uint32_t now;
  int64_t received;
  bool done = false;
  bool ok = false;
};

// Group commit: the first SEND to arrive while no batch is being written
// writes every SEND waiting by then in one transaction, each in a savepoint
// of its own, and one sync to disk answers them all. Each caller returns
// only once its batch is committed.
bool ScoreStore::SaveSent(int64_t account, const SectionInfo& section, const SentItems& items,
                          const std::vector<StandingUpdate>& updates, uint32_t now, int64_t received) {
  PendingSave job{account, &section, &items, &updates, now, received};
  std::unique_lock<std::mutex> hold(save_lock_);
  save_queue_.push_back(&job);
  while (!job.done) {  // each pass writes a batch or waits for one; this job is in one of the next
    if (saving_) {
      save_done_.wait(hold);
      continue;
    }
    saving_ = true;
    size_t take = std::min(save_queue_.size(), kMaxBatch);
    std::vector<PendingSave*> batch(save_queue_.begin(), save_queue_.begin() + take);
    save_queue_.erase(save_queue_.begin(), save_queue_.begin() + take);
    hold.unlock();
    CommitBatch(batch);
    hold.lock();
    saving_ = false;
    save_done_.notify_all();
  }
  return job.ok;
}

// The batch in one transaction; should that fail, each SEND alone, so that
// one that cannot be stored fails no other.
void ScoreStore::CommitBatch(const std::vector<PendingSave*>& batch) {
  Lease db(this);
  std::vector<SqlCall> calls;
  for (PendingSave* job : batch) AddWrites(*job, &calls);  // bounded by kMaxBatch
  bool all = db.RunTransaction(calls);
  for (PendingSave* job : batch) {  // bounded by kMaxBatch
    if (!all && batch.size() > 1) {
      calls.clear();
      AddWrites(*job, &calls);
      job->ok = db.RunTransaction(calls);
    } else {
      job->ok = all;
    }
    job->done = true;
  }
}

namespace {

// Rows of one multi-row statement after another, at most
// kMaxRowsAStatement each.
void AddRows(const sql::RowsStatement& base, const std::vector<std::vector<SqlValue>>& rows,
             std::vector<SqlCall>* calls) {
  for (size_t first = 0; first < rows.size(); first += sql::kMaxRowsAStatement) {  // bounded by the rows
    size_t n = std::min(rows.size() - first, sql::kMaxRowsAStatement);
    std::vector<SqlValue> params;
    params.reserve(n * base.columns);
    for (size_t r = first; r < first + n; ++r) params.insert(params.end(), rows[r].begin(), rows[r].end());
    calls->push_back({&sql::RowsOf(base, n), std::move(params)});
  }
}

// What several updates of one category in one SEND come to, applied one
// after the other: the first of the best keys, or the last of the latest
// times.
std::vector<StandingUpdate> OnePerCategory(const std::vector<StandingUpdate>& updates) {
  std::vector<StandingUpdate> out;
  std::unordered_map<uint32_t, size_t> at;
  for (const StandingUpdate& u : updates) {  // bounded by the parsed request
    auto [it, fresh] = at.try_emplace(u.category, out.size());
    if (fresh) {
      out.push_back(u);
      continue;
    }
    StandingUpdate& held = out[it->second];
    if (u.keep_best ? u.sort_key < held.sort_key : u.time >= held.time) held = u;
  }
  return out;
}

}  // namespace

// The section's counter first (its row lock orders the writers of a
// section), then the items, then each standing, then the times of the
// rankings that changed.
void ScoreStore::AddWrites(const PendingSave& job, std::vector<SqlCall>* calls) {
  const int64_t section = job.section->id;
  calls->push_back({&sql::kSectionBump, {Int(section)}});
  calls->push_back({&sql::kItemSizeSet, {Int(job.account), Int(section), Int(job.items->item_size)}});
  // A two-way item sent twice in one SEND: the later one holds (one
  // statement may not upsert a row twice).
  std::vector<std::vector<SqlValue>> two_way, results;
  std::unordered_map<uint32_t, size_t> two_way_at;
  std::unordered_map<uint64_t, size_t> result_at;  // by id and time: the same result twice, the later holds
  for (const SentItem& item : job.items->items) {  // bounded by the parsed request
    std::vector<SqlValue> row = {Int(job.account), Int(section), Int(item.id), Int(item.time),
                                 SqlValue::Blob(item.data)};
    if (item.id >> 29 != 0) {
      row.push_back(Int(job.received));
      auto [at, fresh] = result_at.try_emplace(uint64_t{item.id} << 32 | item.time, results.size());
      if (fresh)
        results.push_back(std::move(row));
      else
        results[at->second] = std::move(row);
    } else if (auto [at, fresh] = two_way_at.try_emplace(item.id, two_way.size()); fresh) {
      two_way.push_back(std::move(row));
    } else {
      two_way[at->second] = std::move(row);
    }
  }
  AddRows(sql::kItemPut, two_way, calls);
  AddRows(sql::kResultAdd, results, calls);
  std::vector<std::vector<SqlValue>> best, latest;
  for (const StandingUpdate& u : OnePerCategory(*job.updates)) {  // bounded by the parsed request
    std::vector<SqlValue> row = {Int(section), Int(u.category), Int(job.account),
                                 Int(u.value), Int(u.sort_key), Int(u.time)};
    (u.keep_best ? best : latest).push_back(std::move(row));
  }
  AddRows(sql::kStandingBest, best, calls);
  AddRows(sql::kStandingLatest, latest, calls);
  if (!job.updates->empty()) calls->push_back({&sql::kRankingTouch, {Int(section), Int(job.now), Int(job.account)}});
}

bool ScoreStore::CreateAccounts(const std::vector<std::string>& names, const std::string& hash, int64_t now) {
  Lease db(this);
  if (!db || !db->Begin()) return false;
  bool ok = true;
  for (const std::string& name : names)  // bounded by the caller's list
    ok = ok && db.Run(sql::kAccountAdd, {Text(name), Text(hash), Int(now), Text(NameKey(name))});
  if (ok && db->Commit()) return true;
  db->Rollback();
  db.Fail();
  return false;
}

std::vector<CategoryTime> ScoreStore::RankingTimes(int64_t section) {
  std::vector<SqlRow> rows;
  {
    Lease db(this);
    if (!db.Run(sql::kRankingChanges, {Int(section), Int(standings_.Version(section))}, &rows)) return {};
  }
  int64_t version = -1;
  std::vector<CategoryTime> times;
  std::vector<StandingRow> changed;
  for (const SqlRow& r : rows) {  // bounded by the statement's result
    if (r[3].kind == SqlValue::kNull) {
      version = std::max(version, r[0].number);
      times.push_back({U32(r[1]), U32(r[2])});
    } else {
      changed.push_back({U32(r[1]), r[3].number, U32(r[4]), r[5].number, U32(r[6]), r[7].number, r[8].bytes});
    }
  }
  standings_.Apply(section, version, times, changed);
  return standings_.Times(section);
}

Standing ScoreStore::LoadStanding(int64_t section, uint32_t category, int64_t account, uint32_t limit) {
  return standings_.Read(section, category, account, limit);
}

std::vector<StoredResult> ScoreStore::RecentResults(int64_t account, int64_t section, uint32_t limit) {
  Lease db(this);
  std::vector<SqlRow> rows;
  std::vector<StoredResult> out;
  if (db.Run(sql::kResultsRecent, {Int(account), Int(section), Int(limit)}, &rows))
    for (const SqlRow& r : rows) out.push_back({U32(r[0]), U32(r[1]), r[2].bytes});
  return out;
}

bool ScoreStore::AddSession(const std::string& token, int64_t account, int64_t expires, int64_t now) {
  bool purge;
  {
    std::lock_guard<std::mutex> hold(lock_);
    purge = now >= next_purge_;
    if (purge) next_purge_ = now + kPurgeEvery;
  }
  Lease db(this);
  if (purge) db.Run(sql::kSessionsPurge, {Int(now)});
  return db.Run(sql::kSessionAdd, {Text(token), Int(account), Int(expires)});
}

bool ScoreStore::DeleteSession(const std::string& token) {
  Lease db(this);
  return db.Run(sql::kSessionDelete, {Text(token)});
}

bool ScoreStore::SessionAccount(const std::string& token, int64_t now, Account* out) {
  *out = Account();
  Lease db(this);
  std::vector<SqlRow> rows;
  if (token.empty() || !db.Run(sql::kSessionFind, {Text(token), Int(now)}, &rows) || rows.empty()) return false;
  out->id = rows[0][0].number;
  out->name = rows[0][1].bytes;
  return true;
}

}  // namespace server
