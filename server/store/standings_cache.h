// Every ranking of the sections this process serves, held in memory and
// brought up to date from the database before each read: only the standings
// changed since the last read come back (by the section's change counter),
// whoever wrote them, so processes sharing one database agree. A player's
// rank is then a lookup in an order-statistics tree, not a count over
// everyone ahead of them.
#pragma once

#include <cstdint>
#include <ext/pb_ds/assoc_container.hpp>
#include <ext/pb_ds/tree_policy.hpp>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace server {

struct RankedEntry {
  std::string name;
  uint32_t value = 0;
  uint32_t time = 0;
};

struct Standing {
  uint32_t time = 0;              // the ranking's time stamp (0: no ranking yet)
  uint32_t entries = 0;           // accounts ranked
  std::vector<RankedEntry> best;  // at most `limit`, best first
  uint32_t own_rank = 0;          // 0: the account has no entry
  uint32_t own_value = 0;
  uint32_t own_time = 0;
};

struct CategoryTime {
  uint32_t category = 0;
  uint32_t time = 0;
};

// One standing as the database holds it, with the counter it changed at.
struct StandingRow {
  uint32_t category = 0;
  int64_t account = 0;
  uint32_t value = 0;
  int64_t sort_key = 0;
  uint32_t time = 0;
  int64_t version = 0;
  std::string name;
};

class StandingsCache {
 public:
  // The counter the section has been read up to (-1: never read).
  int64_t Version(int64_t section);
  // What one read at counter `version` gave. Rows and times older than what
  // is held are passed over, so reads finishing out of order do no harm.
  void Apply(int64_t section, int64_t version, const std::vector<CategoryTime>& times,
             const std::vector<StandingRow>& rows);
  std::vector<CategoryTime> Times(int64_t section);
  // Lower sort keys rank first; ties go to the earlier result, then to the
  // older account.
  Standing Read(int64_t section, uint32_t category, int64_t account, uint32_t limit);

 private:
  using Key = std::tuple<int64_t, uint32_t, int64_t>;  // sort key, time, account: the ranking order
  using Ordered = __gnu_pbds::tree<Key, __gnu_pbds::null_type, std::less<Key>, __gnu_pbds::rb_tree_tag,
                                   __gnu_pbds::tree_order_statistics_node_update>;
  struct Entry {
    uint32_t value = 0;
    int64_t sort_key = 0;
    uint32_t time = 0;
    int64_t version = -1;
    std::string name;
  };
  struct Ranking {
    uint32_t time = 0;
    Ordered order;
    std::unordered_map<int64_t, Entry> entries;
  };
  struct Section {
    int64_t version = -1;
    std::map<uint32_t, Ranking> rankings;
  };

  std::mutex lock_;
  std::map<int64_t, Section> sections_;
};

}  // namespace server
