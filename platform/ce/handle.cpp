/*
 * Keeps a set of live kernel objects, so a handle is followed only if HandleOf issued it and it
 * has not been closed. HandleOf, ObjectOf and CloseHandle share one mutex, and the last error is
 * kept per thread.
 */
#include "platform/ce/handle.h"

#include <mutex>
#include <unordered_set>

namespace ce {

namespace {

// Live objects, so that a stale or foreign handle is refused rather than
// followed.
std::mutex g_lock;
std::unordered_set<KernelObject*>& Live() {
  static std::unordered_set<KernelObject*> live;
  return live;
}

}  // namespace

HANDLE HandleOf(KernelObject* object) {
  if (!object) return nullptr;
  std::lock_guard<std::mutex> lock(g_lock);
  Live().insert(object);
  return object;
}

KernelObject* ObjectOf(HANDLE h) {
  if (!h || h == INVALID_HANDLE_VALUE) return nullptr;
  std::lock_guard<std::mutex> lock(g_lock);
  auto* object = static_cast<KernelObject*>(h);
  return Live().count(object) ? object : nullptr;
}

BOOL CloseHandle(HANDLE h) {
  KernelObject* object = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_lock);
    if (!h || h == INVALID_HANDLE_VALUE) return FALSE;
    object = static_cast<KernelObject*>(h);
    // A handle not in the set, including one already closed, fails with ERROR_INVALID_HANDLE and
    // nothing is deleted.
    if (!Live().erase(object)) {
      SetLastError(ERROR_INVALID_HANDLE);
      return FALSE;
    }
  }
  // The object is deleted after the lock is released, once it is out of the set.
  delete object;
  return TRUE;
}

thread_local DWORD t_lastError = 0;
DWORD GetLastError() { return t_lastError; }
void SetLastError(DWORD code) { t_lastError = code; }

}  // namespace ce
