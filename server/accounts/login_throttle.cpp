#include "server/accounts/login_throttle.h"

#include <algorithm>

namespace server {

uint32_t LoginThrottle::WaitSeconds(const std::string& name, const std::string& address, Clock::time_point now) {
  std::lock_guard<std::mutex> hold(lock_);
  Clock::time_point until = now;
  if (auto it = names_.find(name); it != names_.end()) until = std::max(until, it->second.blocked_until);
  if (auto it = addresses_.find(address); it != addresses_.end()) until = std::max(until, it->second.blocked_until);
  if (until <= now) return 0;
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
  return static_cast<uint32_t>((left + 999) / 1000);
}

void LoginThrottle::Failed(const std::string& name, const std::string& address, Clock::time_point now) {
  std::lock_guard<std::mutex> hold(lock_);
  Count(&names_, name, kPerName, now);
  Count(&addresses_, address, kPerAddress, now);
}

void LoginThrottle::Succeeded(const std::string& name) {
  std::lock_guard<std::mutex> hold(lock_);
  names_.erase(name);
}

void LoginThrottle::Count(Records* records, const std::string& key, const Limits& limits, Clock::time_point now) {
  if (records->size() >= kMaxRecords) Prune(records, now);
  Record& r = (*records)[key];
  if (r.failures > 0 && now - r.last_failure > limits.forget_after) r = Record();
  r.failures += 1;
  r.last_failure = now;
  if (r.failures < limits.free_failures) return;
  uint32_t doublings = std::min<uint32_t>(r.failures - limits.free_failures, 20);
  auto wait = std::min<std::chrono::seconds>(limits.first_wait * (int64_t{1} << doublings), limits.max_wait);
  r.blocked_until = now + wait;
}

// Drops the records that hold nobody back; should a flood of names still
// fill the map, even the waiting ones, rather than grow without bound.
void LoginThrottle::Prune(Records* records, Clock::time_point now) {
  std::erase_if(*records, [now](const auto& entry) { return entry.second.blocked_until <= now; });
  if (records->size() >= kMaxRecords) records->clear();
}

}  // namespace server
