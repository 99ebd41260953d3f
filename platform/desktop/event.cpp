/*
 * Implements events inside one process on a single mutex and condition variable. Each handle owns
 * a shared EventState; named events share one state through a weak_ptr map, so a name stays taken
 * only while some handle holds it. SetEvent marks a state and wakes every waiter, each waiter
 * rescans its handles, and Take clears an automatic event so only one waiter gets it.
 */
#include "platform/desktop/event.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

namespace desk {

namespace {

struct EventState {
  bool manual = false;
  bool signalled = false;
};

struct EventObject : ce::KernelObject {
  std::shared_ptr<EventState> state;
};

// One lock and one wake-up for every event: waits are few and short, and
// a wait on several events then needs nothing more.
std::mutex g_lock;
std::condition_variable g_changed;
std::map<std::u16string, std::weak_ptr<EventState>> g_named;

// Null for a handle that is no event.
EventState* StateOf(ce::HANDLE h) {
  auto* e = ce::ObjectAs<EventObject>(h);
  return e ? e->state.get() : nullptr;
}

// Takes a signalled event (resetting an automatic one); under g_lock.
bool Take(EventState* s) {
  if (!s->signalled) return false;
  if (!s->manual) s->signalled = false;
  return true;
}

}  // namespace

ce::HANDLE CreateEventW(void*, ce::BOOL manualReset, ce::BOOL initialState, ce::LPCWSTR name) {
  auto* object = new EventObject;
  std::lock_guard<std::mutex> hold(g_lock);
  // A live state under the same name is shared as it stands: manualReset and initialState are
  // ignored and the last error is ERROR_ALREADY_EXISTS. An empty name makes an unnamed event.
  if (name && *name) {
    auto& slot = g_named[name];
    object->state = slot.lock();
    if (object->state) {
      ce::SetLastError(ce::ERROR_ALREADY_EXISTS);
      return ce::HandleOf(object);
    }
    object->state = std::make_shared<EventState>();
    slot = object->state;
  } else {
    object->state = std::make_shared<EventState>();
  }
  object->state->manual = manualReset;
  object->state->signalled = initialState;
  ce::SetLastError(0);
  return ce::HandleOf(object);
}

ce::BOOL SetEvent(ce::HANDLE event) {
  std::lock_guard<std::mutex> hold(g_lock);
  EventState* s = StateOf(event);
  if (!s) return ce::FALSE;
  s->signalled = true;
  g_changed.notify_all();
  return ce::TRUE;
}

ce::DWORD WaitForSingleObject(ce::HANDLE object, ce::DWORD milliseconds) {
  // Handles that are no events go to the core's wait.
  if (!ce::ObjectAs<EventObject>(object)) return ce::WaitForSingleObject(object, milliseconds);
  return WaitForMultipleObjects(1, &object, ce::FALSE, milliseconds);
}

ce::DWORD WaitForMultipleObjects(ce::DWORD count, const ce::HANDLE* objects, ce::BOOL waitAll, ce::DWORD milliseconds) {
  // Waiting for all events fails at once, as do a null list and zero handles.
  if (count == 0 || !objects || waitAll) return ce::WAIT_FAILED;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  std::unique_lock<std::mutex> hold(g_lock);
  // Woken by every SetEvent; ends at the first signalled event or the deadline.
  for (;;) {
    // The lowest index wins when several are signalled, and a handle that is no event fails the
    // whole wait.
    for (ce::DWORD i = 0; i < count; ++i) {
      EventState* s = StateOf(objects[i]);
      if (!s) return ce::WAIT_FAILED;
      if (Take(s)) return ce::WAIT_OBJECT_0 + i;
    }
    if (milliseconds == ce::INFINITE)
      g_changed.wait(hold);
    else if (g_changed.wait_until(hold, deadline) == std::cv_status::timeout &&
             std::chrono::steady_clock::now() >= deadline) {
      // One last scan after the deadline catches an event set just as the wait ran out.
      for (ce::DWORD i = 0; i < count; ++i)
        if (Take(StateOf(objects[i]))) return ce::WAIT_OBJECT_0 + i;
      return ce::WAIT_TIMEOUT;
    }
  }
}

}  // namespace desk
