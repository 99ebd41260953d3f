// A database from before results were stored once and names were unique
// without regard to case opens as it was, less the copies: the first copy
// of each result kept, the older of two names that differ in case only
// keeping the key, and both accounts still signing in by their own names.
#include <sqlite3.h>

#include "server/store/migrations.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

TEST(Upgrade, ADatabaseOfTheStepBeforeLosesOnlyItsCopies) {
  TempDir dir;
  std::string path = dir.path + "/scores.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  std::string sql = "CREATE TABLE schema_version (version INTEGER NOT NULL);";
  for (const server::Migration& m : server::SqliteMigrations())
    if (m.version <= 2) sql += std::string(m.sql) + "INSERT INTO schema_version VALUES (" + std::to_string(m.version) + ");";
  sql +=
      "INSERT INTO accounts (id, name, hash, created) VALUES (1, 'alice', 'h1', 0), (2, 'ALICE', 'h2', 0);"
      "INSERT INTO results (account, section, item, time, data, received) VALUES "
      "(1, 1, 1073745936, 100, x'01', 0), (1, 1, 1073745936, 100, x'01', 1), (1, 1, 1073745936, 200, x'02', 2);";
  char* error = nullptr;
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
  sqlite3_close(db);

  std::string why;
  auto store = server::ScoreStore::Open(path, &why);
  ASSERT_TRUE(store) << why;
  std::vector<server::StoredResult> results = store->RecentResults(1, 1, 10);
  ASSERT_EQ(results.size(), 2u);  // the copy of the round at time 100 is gone
  EXPECT_EQ(results[0].time, 200u);
  EXPECT_EQ(results[1].time, 100u);
  server::Account alice, upper;
  EXPECT_TRUE(store->FindAccount("alice", &alice));
  EXPECT_TRUE(store->FindAccount("ALICE", &upper));
  EXPECT_FALSE(store->CreateAccount("Alice", "h3", 0, &why));
  EXPECT_EQ(why, "the name is taken");
  EXPECT_TRUE(store->CreateAccount("bob", "h4", 0, &why)) << why;
}

}  // namespace
}  // namespace server_test
