// The score store: accounts, sections, items, results, standings and web
// sessions, on SQLite or PostgreSQL through a small pool of connections.
// Every operation is safe to call from many threads at once.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/protocol/answers.h"
#include "server/protocol/send_param.h"
#include "server/store/sql_engine.h"
#include "server/store/standings_cache.h"

namespace server {

struct Account {
  int64_t id = 0;
  std::string name;
  std::string hash;
};

struct SectionInfo {
  int64_t id = 0;
  std::string script;
  uint32_t item_size = 0;
};

// One account's entry in a ranking category: lower sort keys rank first,
// ties go to the earlier result, then to the older account.
struct StandingUpdate {
  uint32_t category = 0;
  uint32_t value = 0;
  int64_t sort_key = 0;
  uint32_t time = 0;
  bool keep_best = false;  // true: only a better key replaces; false: a later time does
};

struct StoredResult {
  uint32_t id = 0;
  uint32_t time = 0;
  std::string data;
};

class ScoreStore {
 public:
  // `where`: a SQLite file path, or a "postgresql://" / "postgres://" URL.
  // Null with `error` set when the database cannot be opened or migrated.
  static std::unique_ptr<ScoreStore> Open(const std::string& where, std::string* error);
  ~ScoreStore();

  const std::string& where() const { return where_; }

  // False when the name is taken, also with other capitals (or the
  // database fails: see `error`).
  bool CreateAccount(const std::string& name, const std::string& hash, int64_t now, std::string* error);
  bool FindAccount(const std::string& name, Account* out);

  // The section of a script name, created on first use with `item_size`.
  bool FindSection(const std::string& script, uint32_t item_size, SectionInfo* out);
  std::vector<SectionInfo> Sections();

  // The item size of the account's handheld section: the last one it sent,
  // else the section's (0: not known).
  uint32_t ItemSize(int64_t account, const SectionInfo& section);
  std::vector<ItemStamp> TwoWayItems(int64_t account, int64_t section);
  bool LoadItem(int64_t account, int64_t section, uint32_t id, AnswerItem* out);

  // Two-way items replace theirs, sent-once items are appended to the
  // results, standings and ranking times follow, all or nothing. True only
  // once all of it is committed (with the SENDs of other threads that came
  // at the same time: one sync to disk for them all).
  bool SaveSent(int64_t account, const SectionInfo& section, const SentItems& items,
                const std::vector<StandingUpdate>& updates, uint32_t now, int64_t received);

  // Many accounts in one transaction (loading a benchmark); names already
  // taken are skipped.
  bool CreateAccounts(const std::vector<std::string>& names, const std::string& hash, int64_t now);

  // Brings the section's rankings up to date (one statement: what changed
  // since the last call) and gives every ranking's time stamp.
  std::vector<CategoryTime> RankingTimes(int64_t section);
  // A ranking as of the last RankingTimes of its section (call that first):
  // no database work.
  Standing LoadStanding(int64_t section, uint32_t category, int64_t account, uint32_t limit);
  std::vector<StoredResult> RecentResults(int64_t account, int64_t section, uint32_t limit);

  // Expired sessions are purged here, at most once in kPurgeEvery.
  bool AddSession(const std::string& token, int64_t account, int64_t expires, int64_t now);
  bool DeleteSession(const std::string& token);
  // The signed-in account of a live session; false (id 0) when none.
  bool SessionAccount(const std::string& token, int64_t now, Account* out);

 private:
  class Lease;
  struct PendingSave;
  static constexpr size_t kMaxBatch = 64;  // SENDs written in one transaction at most

  explicit ScoreStore(std::string where) : where_(std::move(where)) {}
  void KeyOlderAccounts();
  std::unique_ptr<SqlConnection> Connect(std::string* error);
  void CommitBatch(const std::vector<PendingSave*>& batch);
  static void AddWrites(const PendingSave& job, std::vector<SqlCall>* calls);

  std::string where_;
  std::mutex lock_;
  std::vector<std::unique_ptr<SqlConnection>> idle_;
  static constexpr size_t kMaxSections = 1024;  // sections remembered at most; past that read each time
  std::unordered_map<std::string, SectionInfo> sections_;
  StandingsCache standings_;
  static constexpr int64_t kPurgeEvery = 3600;  // seconds
  int64_t next_purge_ = 0;

  std::mutex save_lock_;
  std::condition_variable save_done_;
  std::vector<PendingSave*> save_queue_;
  bool saving_ = false;  // a batch is being written
};

}  // namespace server
