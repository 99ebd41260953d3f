#include "server/accounts/login_throttle.h"

#include <algorithm>

namespace server {

namespace {

std::string PairKey(const std::string& name, const std::string& address) {
  return name + std::string(1, '\0') + address;
}

}  // namespace

LoginThrottle::Record& LoginThrottle::Find(Records* records, const std::string& key, const Limits& limits,
                                           Clock::time_point now) {
  if (records->size() >= kMaxRecords && !records->count(key)) Prune(records, now);
  Record& r = (*records)[key];
  if (r.in_flight == 0 && r.failures > 0 && now - r.last_failure > limits.forget_after) r = Record();
  return r;
}

// Past its free failures a key waits out its block, and then has one check
// at a time; within them, as many at once as failures are left. An address
// without failures is not held to that: many people behind one address sync
// at once, and its guesses in flight are each held by their name's count.
LoginThrottle::Clock::duration LoginThrottle::Wait(const Record& r, const Limits& limits, Clock::time_point now,
                                                   InFlight in_flight) {
  if (r.blocked_until > now) return r.blocked_until - now;
  bool counted = in_flight == InFlight::kAlways || r.failures > 0;
  if (counted && r.in_flight > 0 && r.failures + r.in_flight >= limits.free_failures) return limits.first_wait;
  return Clock::duration::zero();
}

void LoginThrottle::Fail(Record* r, const Limits& limits, Clock::time_point now) {
  r->failures += 1;
  r->last_failure = now;
  if (r->failures < limits.free_failures) return;
  uint32_t doublings = std::min<uint32_t>(r->failures - limits.free_failures, 20);
  r->blocked_until = now + std::min<std::chrono::seconds>(limits.first_wait * (int64_t{1} << doublings),
                                                          limits.max_wait);
}

uint32_t LoginThrottle::Admit(const std::string& name, const std::string& address, Clock::time_point now) {
  std::lock_guard<std::mutex> hold(lock_);
  Record& pair = Find(&pairs_, PairKey(name, address), kPerNameAndAddress, now);
  Record& from = Find(&addresses_, address, kPerAddress, now);
  Record& named = Find(&names_, name, kPerName, now);
  Clock::duration wait = std::max(Wait(pair, kPerNameAndAddress, now, InFlight::kAlways),
                                  Wait(from, kPerAddress, now, InFlight::kOnceFailed));
  if (from.failures > 0) wait = std::max(wait, Wait(named, kPerName, now, InFlight::kAlways));
  if (wait > Clock::duration::zero()) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
    return static_cast<uint32_t>(std::max<int64_t>(1, (ms + 999) / 1000));
  }
  ++pair.in_flight;
  ++from.in_flight;
  ++named.in_flight;
  return 0;
}

void LoginThrottle::Finish(const std::string& name, const std::string& address, Result result,
                           Clock::time_point now) {
  std::lock_guard<std::mutex> hold(lock_);
  std::string pair_key = PairKey(name, address);
  struct Key {
    Records* records;
    const std::string& key;
    const Limits& limits;
  } keys[] = {{&pairs_, pair_key, kPerNameAndAddress}, {&addresses_, address, kPerAddress}, {&names_, name, kPerName}};
  for (const Key& k : keys) {
    auto it = k.records->find(k.key);
    if (it == k.records->end()) continue;  // pruned while full of others' checks
    Record& r = it->second;
    if (r.in_flight > 0) --r.in_flight;
    if (result == Result::kWrong) Fail(&r, k.limits, now);
    if (result == Result::kRight && k.records == &pairs_) r = Record{0, r.in_flight, {}, {}};
    if (r.failures == 0 && r.in_flight == 0) k.records->erase(it);  // nothing left to remember
  }
}

// Drops the records that hold nobody back; should a flood of names still
// fill the map, every record without a check in flight, rather than grow
// without bound.
void LoginThrottle::Prune(Records* records, Clock::time_point now) {
  std::erase_if(*records, [now](const auto& e) { return e.second.in_flight == 0 && e.second.blocked_until <= now; });
  if (records->size() >= kMaxRecords) std::erase_if(*records, [](const auto& e) { return e.second.in_flight == 0; });
}

}  // namespace server
