/*
 * Implements mutexes that are recursive per thread and, when named, shared with other processes
 * through an flock on a lock file. Each handle is a MutexObject pointing at a shared MutexState.
 * Named states are kept by lower-cased name as weak pointers, so handles of one name in this
 * process share one state and one descriptor while any of them holds it. Acquire first queues
 * threads of this process on the state's condition variable, then polls the lock file.
 * ReleaseMutex unlocks the file and wakes one waiter once the recursion depth is back to zero.
 */
#include "platform/ce/mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/ce/device.h"
#include "platform/ce/text.h"

namespace ce {

namespace {

// The state of one mutex inside this process. Threads of the process queue
// on `changed`; the owning thread then takes the lock file, which orders
// this process against the others.
struct MutexState {
  std::string lockPath;  // empty for an unnamed mutex
  int fd = -1;
  std::mutex m;
  std::condition_variable changed;
  std::thread::id owner;
  // True while a thread of this process holds the state; owner is meaningful only then.
  bool claimed = false;
  // Recursion depth of the owning thread; the mutex is freed only when this falls back to zero.
  unsigned count = 0;
  ~MutexState() {
    if (fd >= 0) ::close(fd);
  }
};

struct MutexObject : KernelObject {
  std::shared_ptr<MutexState> state;
};

std::mutex g_namesLock;
// Weak pointers, so an entry does not keep a state alive; an expired entry is replaced by the next
// CreateMutexW of that name.
std::map<std::u16string, std::weak_ptr<MutexState>>& Names() {
  static std::map<std::u16string, std::weak_ptr<MutexState>> names;
  return names;
}

// Escapes every character outside a-z, 0-9, '.', '_' and '-' as %XXXX so the name is one file
// name; "Game\Lock" becomes "game%005clock.lock".
std::string LockFileName(const std::u16string& name) {
  std::string out;
  for (char16_t c : name) {
    char16_t l = ToLowerW(c);
    if ((l >= u'a' && l <= u'z') || (l >= u'0' && l <= u'9') || l == u'.' || l == u'_' || l == u'-') {
      out.push_back(static_cast<char>(l));
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "%%%04x", static_cast<unsigned>(l));
      out += buf;
    }
  }
  return out + ".lock";
}

using Clock = std::chrono::steady_clock;

DWORD Acquire(MutexState& s, DWORD ms) {
  // The deadline is unused for INFINITE; a wait of 0 puts it at now, so a held mutex times out at
  // once.
  auto deadline = Clock::now() + std::chrono::milliseconds(ms == INFINITE ? 0 : ms);
  std::unique_lock<std::mutex> lock(s.m);
  auto me = std::this_thread::get_id();
  // Re-entry by the owner only counts; the lock file is already held.
  if (s.claimed && s.owner == me) {
    ++s.count;
    return WAIT_OBJECT_0;
  }
  while (s.claimed) {
    if (ms == INFINITE) {
      s.changed.wait(lock);
    } else if (s.changed.wait_until(lock, deadline) == std::cv_status::timeout && s.claimed) {
      return WAIT_TIMEOUT;
    }
  }
  // Claiming before the file lock makes other threads of this process wait on changed instead of
  // also polling the file.
  s.claimed = true;
  s.owner = me;
  s.count = 1;
  if (s.lockPath.empty()) return WAIT_OBJECT_0;
  // The state lock is dropped while polling so ReleaseMutex and other callers are not blocked for
  // the whole wait.
  lock.unlock();
  // Other processes: poll the lock file until it is ours or time is up.
  for (;;) {
    if (s.fd >= 0 && ::flock(s.fd, LOCK_EX | LOCK_NB) == 0) return WAIT_OBJECT_0;
    if (s.fd < 0 || (ms != INFINITE && Clock::now() >= deadline)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  // Failure undoes the claim and wakes one queued thread to try in turn; a missing descriptor
  // gives WAIT_FAILED, a passed deadline WAIT_TIMEOUT.
  lock.lock();
  s.claimed = false;
  s.count = 0;
  s.owner = {};
  s.changed.notify_one();
  return s.fd < 0 ? WAIT_FAILED : WAIT_TIMEOUT;
}

}  // namespace

HANDLE CreateMutexW(void*, BOOL initialOwner, LPCWSTR name) {
  std::shared_ptr<MutexState> state;
  bool existed = false;
  if (name && *name) {
    std::u16string key;
    // Names match ignoring case because the key is lower-cased before lookup.
    for (const char16_t* p = name; *p; ++p) key.push_back(ToLowerW(*p));
    std::lock_guard<std::mutex> lock(g_namesLock);
    state = Names()[key].lock();
    existed = static_cast<bool>(state);
    if (!state) {
      state = std::make_shared<MutexState>();
      MakeHostDirs(DeviceLocksDir());
      state->lockPath = DeviceLocksDir() + "/" + LockFileName(key);
      state->fd = ::open(state->lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (state->fd < 0) return nullptr;
      Names()[key] = state;
    }
  } else {
    state = std::make_shared<MutexState>();
  }
  auto* obj = new MutexObject;
  obj->state = state;
  HANDLE h = HandleOf(obj);
  // Takes the mutex without waiting (a wait of 0).
  if (initialOwner) Acquire(*state, 0);
  SetLastError(existed ? ERROR_ALREADY_EXISTS : 0);
  return h;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  // A handle that does not resolve to a MutexObject fails with ERROR_INVALID_HANDLE.
  auto* m = ObjectAs<MutexObject>(object);
  if (!m) {
    SetLastError(ERROR_INVALID_HANDLE);
    return WAIT_FAILED;
  }
  return Acquire(*m->state, milliseconds);
}

BOOL ReleaseMutex(HANDLE mutex) {
  auto* m = ObjectAs<MutexObject>(mutex);
  if (!m) return FALSE;
  MutexState& s = *m->state;
  std::lock_guard<std::mutex> lock(s.m);
  // Only the owning thread may release; any other caller gets FALSE and nothing changes.
  if (!s.claimed || s.owner != std::this_thread::get_id()) return FALSE;
  if (--s.count > 0) return TRUE;
  // The file lock is dropped only at the outermost release; then one queued thread is woken.
  if (s.fd >= 0 && !s.lockPath.empty()) ::flock(s.fd, LOCK_UN);
  s.claimed = false;
  s.owner = {};
  s.changed.notify_one();
  return TRUE;
}

}  // namespace ce
