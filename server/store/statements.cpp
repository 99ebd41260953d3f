/*
 * Builds the text of a multi-row INSERT for a given base and row count, and caches it behind one
 * lock. Callers on any thread get back a Statement whose pointers stay valid for the life of the
 * process.
 */
#include "server/store/statements.h"

#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace server::sql {

const Statement& RowsOf(const RowsStatement& base, size_t rows) {
  static std::mutex lock;
  static std::deque<std::pair<std::string, std::string>> texts;  // never moved: the statements point into it
  static std::map<std::pair<const RowsStatement*, size_t>, Statement> made;
  std::lock_guard<std::mutex> hold(lock);
  auto it = made.find({&base, rows});
  if (it != made.end()) return it->second;
  std::string sql = base.head;
  for (size_t r = 0; r < rows; ++r) {  // bounded by kMaxRowsAStatement at the callers
    sql += r ? ", (" : "(";
    for (size_t c = 0; c < base.columns; ++c) {
      // Parameters run on across rows; for example, 5 columns and 2 rows give ($1, ..., $5), ($6,
      // ..., $10). With a cast, each one becomes CAST($n AS BIGINT).
      std::string param = "$" + std::to_string(r * base.columns + c + 1);
      if (base.cast) param = "CAST(" + param + " AS " + base.cast + ")";
      sql += (c ? ", " : "") + param;
    }
    sql += ")";
  }
  sql += base.tail;
  // The row count is added to the name, as in "item_put_3", so each size is prepared under its own
  // name.
  texts.emplace_back(std::string(base.name) + "_" + std::to_string(rows), std::move(sql));
  return made.emplace(std::make_pair(&base, rows), Statement{texts.back().first.c_str(), texts.back().second.c_str()})
      .first->second;
}

}  // namespace server::sql
