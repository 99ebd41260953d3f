/*
 * Keeps, for each section and category, a map from account to its latest entry, plus an
 * order-statistics tree of (sort key, time, account) keys that mirrors that map. Apply merges one
 * database read into both structures, Times lists the ranking times, and Read answers a ranking
 * query from the tree. Version tells the caller which counter to read from next. Every method
 * holds the one mutex, so Apply and Read never interleave.
 */
#include "server/store/standings_cache.h"

#include <algorithm>

namespace server {

// A section that was never applied gives -1, so the first read asks for every standing with
// version above -1.
int64_t StandingsCache::Version(int64_t section) {
  std::lock_guard<std::mutex> hold(lock_);
  auto it = sections_.find(section);
  return it == sections_.end() ? -1 : it->second.version;
}

void StandingsCache::Apply(int64_t section, int64_t version, const std::vector<CategoryTime>& times,
                           const std::vector<StandingRow>& rows) {
  std::lock_guard<std::mutex> hold(lock_);
  // operator[] creates the section on its first Apply, so Version stops giving -1 even when that
  // read had no rows.
  Section& s = sections_[section];
  for (const CategoryTime& t : times) {  // bounded by the read
    Ranking& r = s.rankings[t.category];
    // Taking the max means an older read applied after a newer one never moves a ranking's time
    // back.
    r.time = std::max(r.time, t.time);
  }
  for (const StandingRow& row : rows) {  // bounded by the read
    Ranking& r = s.rankings[row.category];
    auto [it, fresh] = r.entries.try_emplace(row.account);
    Entry& e = it->second;
    if (!fresh) {
      // A row not newer than the one held is skipped; for example, a held version of 7 ignores a
      // late row at version 5.
      if (e.version >= row.version) continue;
      // The old key is erased before `e` is overwritten, because the tree holds the old sort key
      // and time; erasing afterwards would miss it and leave a stale key.
      r.order.erase(Key{e.sort_key, e.time, row.account});
    }
    e = Entry{row.value, row.sort_key, row.time, row.version, row.name};
    r.order.insert(Key{e.sort_key, e.time, row.account});
  }
  s.version = std::max(s.version, version);
}

std::vector<CategoryTime> StandingsCache::Times(int64_t section) {
  std::lock_guard<std::mutex> hold(lock_);
  std::vector<CategoryTime> out;
  auto it = sections_.find(section);
  if (it == sections_.end()) return out;
  for (const auto& [category, r] : it->second.rankings) out.push_back({category, r.time});  // bounded by the categories
  return out;
}

Standing StandingsCache::Read(int64_t section, uint32_t category, int64_t account, uint32_t limit) {
  std::lock_guard<std::mutex> hold(lock_);
  Standing out;
  auto s = sections_.find(section);
  if (s == sections_.end()) return out;
  auto found = s->second.rankings.find(category);
  if (found == s->second.rankings.end()) return out;
  const Ranking& r = found->second;
  out.time = r.time;
  out.entries = static_cast<uint32_t>(r.order.size());
  // The tree iterates in ascending key order: lowest sort key first, then earliest time, then
  // lowest account id.
  for (auto it = r.order.begin(); it != r.order.end() && out.best.size() < limit; ++it) {  // bounded by `limit`
    const Entry& e = r.entries.at(std::get<2>(*it));
    out.best.push_back({e.name, e.value, e.time});
  }
  auto own = r.entries.find(account);
  // Account 0 asks for no own row. order_of_key counts the keys strictly below this one, so two
  // entries ahead give rank 3.
  if (account && own != r.entries.end()) {
    const Entry& e = own->second;
    out.own_rank = static_cast<uint32_t>(r.order.order_of_key(Key{e.sort_key, e.time, account})) + 1;
    out.own_value = e.value;
    out.own_time = e.time;
  }
  return out;
}

}  // namespace server
