#include "server/accounts/signup_limit.h"

namespace server {

bool SignUpLimit::Allow(const std::string& address, Clock::time_point now) {
  std::lock_guard<std::mutex> hold(lock_);
  if (windows_.size() >= kMaxAddresses)
    std::erase_if(windows_, [now](const auto& e) { return now - e.second.start >= kWindow; });
  if (windows_.size() >= kMaxAddresses) return false;  // a flood from everywhere: wait for the windows to end
  Window& w = windows_[address];
  if (w.count == 0 || now - w.start >= kWindow) w = Window{now, 0};
  if (w.count >= kPerAddress) return false;
  ++w.count;
  return true;
}

}  // namespace server
