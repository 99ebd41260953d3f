// The message queue of the UI thread: posting and sending, peeking and
// waiting, timers, the quit message, and the input the backend hands over
// (stylus, keys, text, the user closing the program).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "platform/ce/clock.h"
#include "platform/ce/gdi/screen.h"
#include "platform/ce/window/window_internal.h"

namespace ce {
namespace win {

// Runs the one message queue kept in System: posted messages, a quit flag, paints found from
// update rectangles, and timers checked against the backend's clock. PeekMessageW first pulls the
// backend's input through DeliverHostInput, which turns stylus, key, text and close events into
// posted messages, and presents a changed screen. It then answers, in order, a matching posted
// message, the quit message, a pending WM_PAINT and the earliest due timer. GetMessageW repeats
// that, waiting on the backend between tries no longer than WaitBound allows.
DWORD Now() { return Sys().backend ? Sys().backend->now() : GetTickCount(); }

namespace {
// After the user asked the program to close, it gets this long (virtual or
// real milliseconds) to end before the quit message is posted for it, and
// as long again before the process is stopped.
constexpr DWORD kCloseGrace = 10000;

bool Matches(const MSG& m, HWND filter, UINT lo, UINT hi) {
  // The filter admits the window and its descendants; lo and hi both 0 admit every message.
  if (filter && m.hwnd != filter && !IsAncestor(filter, m.hwnd)) return false;
  if ((lo || hi) && (m.message < lo || m.message > hi)) return false;
  return true;
}

void Post(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  System& s = Sys();
  // Each message records the time and stylus position when it was posted.
  s.posted.push_back(MSG{h, msg, wp, lp, Now(), s.cursor});
}

LPARAM ClientPoint(HWND h, POINT screen) {
  POINT p = screen;
  ScreenToClient(h, &p);
  return MAKELPARAM(p.x, p.y);
}

void Stylus(host::EventKind kind, int x, int y) {
  System& s = Sys();
  s.cursor = POINT{x, y};
  if (kind == host::EventKind::StylusDown) s.stylusDown = true;
  if (kind == host::EventKind::StylusUp) s.stylusDown = false;
  // Index 1 is VK_LBUTTON, so GetAsyncKeyState reports the stylus as the left button.
  s.keys[1] = s.stylusDown;  // VK_LBUTTON
  HWND target = s.capture;
  // A capturing window receives every stylus event; otherwise the window under the point must
  // exist and be usable, or the event is dropped.
  if (!target) {
    target = HitTest(s.cursor);
    Window* w = Find(target);
    if (!w || !IsUsable(*w)) return;
  }
  UINT msg = kind == host::EventKind::StylusDown ? WM_LBUTTONDOWN
             : kind == host::EventKind::StylusUp ? WM_LBUTTONUP
                                                 : WM_MOUSEMOVE;
  // A press activates its top-level window and, on an EDIT control, moves the focus there.
  if (msg == WM_LBUTTONDOWN) {
    HWND top = TopLevelOf(target);
    if (top && top != s.active) SetForegroundWindow(top);
    Window* w = Find(target);
    if (w && EqualNoCase(w->className, u"EDIT")) SetFocus(target);
  }
  Post(target, msg, s.stylusDown ? MK_LBUTTON : 0, ClientPoint(target, s.cursor));
}

HWND KeyTarget() {
  System& s = Sys();
  // Keys go to the focus window while it exists, else to the active window; with neither, key
  // events are dropped.
  if (s.focus && Find(s.focus)) return s.focus;
  return s.active;
}

void DueTimers(DWORD now, HWND filter, Timer** out) {
  *out = nullptr;
  for (auto& t : Sys().timers) {
    // Wrapping arithmetic: with due 100 and now 90, now − due is 0xFFFFFFF6, at or above
    // 0x80000000, so the timer waits; at now 100 the difference is 0 and it is due.
    if (DWORD(now - t.due) >= 0x80000000u) continue;  // not yet due
    if (filter && t.hwnd != filter && !IsAncestor(filter, t.hwnd)) continue;
    // Among due timers the one with the earliest due time wins, compared with the same wrapping
    // arithmetic.
    if (!*out || DWORD(t.due - (*out)->due) >= 0x80000000u) *out = &t;
  }
}

// The window with a pending paint, parents before children, back to front.
HWND PaintPending(const std::vector<HWND>& list, HWND filter) {
  // Siblings are walked in list order and each window before its children, so parents paint first.
  for (HWND h : list) {
    Window* w = Find(h);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    if (!IsRectEmpty(&w->update) && (!filter || filter == h || IsAncestor(filter, h))) return h;
    if (HWND c = PaintPending(w->children, filter)) return c;
  }
  return nullptr;
}
}  // namespace

void DropMessagesFor(HWND h) {
  auto& q = Sys().posted;
  q.erase(std::remove_if(q.begin(), q.end(), [h](const MSG& m) { return m.hwnd == h; }), q.end());
}

void FlushScreen() {
  System& s = Sys();
  // Nothing is presented unless the screen changed since the last present and a backend runs; the
  // picture buffer is reused by every present.
  if (!screen::TakeChanged() || !s.backend) return;
  static uint16_t picture[screen::kPixels];
  screen::Compose(picture);
  s.backend->present(picture);
}

void UserClose() {
  System& s = Sys();
  ++s.closeRequests;
  if (s.closeRequests == 1) {
    s.closeTick = Now();
    // The first request closes the active window, else the last top-level window; with no window
    // left the program is told to quit.
    HWND top = s.active ? s.active : (s.topLevel.empty() ? nullptr : s.topLevel.back());
    if (top && Find(top))
      PostMessageW(top, WM_CLOSE, 0, 0);
    else
      PostQuitMessage(0);
  } else if (s.closeRequests == 2) {
    // The program did not end on the close: end its message loop.
    PostQuitMessage(0);
  } else {
    std::fprintf(stderr, "teeline platform: the program did not end when closed; stopping it\n");
    std::fflush(stderr);
    // The third request exits with code 3 through _Exit, which runs no destructors or atexit
    // handlers.
    std::_Exit(3);
  }
}

// No input can come any more (a finished script): close the program once;
// if it does not end, the time-based steps in DeliverHostInput follow.
void EndOfInput() {
  if (!Sys().closeRequests) UserClose();
}

void DeliverHostInput() {
  System& s = Sys();
  if (!s.backend) return;
  CheckForegroundRequests();
  host::Event ev;
  while (s.backend->nextEvent(&ev)) {
    switch (ev.kind) {
      case host::EventKind::StylusDown:
      case host::EventKind::StylusUp:
      case host::EventKind::StylusMove:
        Stylus(ev.kind, ev.x, ev.y);
        break;
      case host::EventKind::KeyDown:
      case host::EventKind::KeyUp: {
        bool down = ev.kind == host::EventKind::KeyDown;
        // Only the low byte is kept, the same mask GetAsyncKeyState uses on the key table.
        int vk = ev.vk & 0xFF;
        // A key-down while the key is already down is a repeat and is posted with a different
        // lParam.
        bool repeat = down && s.keys[vk];
        s.keys[vk] = down;
        if (HWND t = KeyTarget())
          Post(t, down ? WM_KEYDOWN : WM_KEYUP, WPARAM(vk),
               down ? (repeat ? LPARAM(0x40000001) : LPARAM(1)) : LPARAM(0xC0000001));
        break;
      }
      case host::EventKind::Text:
        if (HWND t = KeyTarget())
          for (char16_t c : ev.text) Post(t, WM_CHAR, WPARAM(c), 1);
        break;
      case host::EventKind::Close:
        UserClose();
        break;
    }
  }
  // Each step waits one more grace period from the first close: with that close at tick 0, the
  // quit follows after 10000 ms and the exit after 20000 ms unless the program ends first.
  if (s.closeRequests && DWORD(Now() - s.closeTick) > kCloseGrace * s.closeRequests) UserClose();
}

}  // namespace win

using namespace win;

LRESULT SendMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  // Sending calls the procedure directly, bypassing the queue; an unknown window or one without a
  // procedure gets 0.
  if (!w || !w->proc) return 0;
  return w->proc(h, msg, wp, lp);
}

BOOL PostMessageW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  // A null window is accepted and posts a message to no window.
  if (h && !Find(h)) return FALSE;
  Post(h, msg, wp, lp);
  return TRUE;
}

void PostQuitMessage(int code) {
  // Only a flag is set: PeekMessageW makes the WM_QUIT once no posted message matches, and the
  // latest code wins.
  Sys().quit = true;
  Sys().quitCode = code;
}

BOOL PeekMessageW(MSG* msg, HWND filter, UINT lo, UINT hi, UINT flags) {
  System& s = Sys();
  Backend();
  DeliverHostInput();
  FlushScreen();
  bool remove = flags & PM_REMOVE;
  for (auto it = s.posted.begin(); it != s.posted.end(); ++it) {
    if (!Matches(*it, filter, lo, hi)) continue;
    if (msg) *msg = *it;
    if (remove) s.posted.erase(it);
    return TRUE;
  }
  if (s.quit && (!(lo || hi) || (WM_QUIT >= lo && WM_QUIT <= hi))) {
    if (msg) *msg = MSG{nullptr, WM_QUIT, WPARAM(s.quitCode), 0, Now(), s.cursor};
    if (remove) s.quit = false;
    return TRUE;
  }
  // WM_PAINT is never removed here; it stays pending until BeginPaint clears the window's update
  // rectangle.
  if ((!(lo || hi) || (WM_PAINT >= lo && WM_PAINT <= hi))) {
    if (HWND p = PaintPending(s.topLevel, filter)) {
      if (msg) *msg = MSG{p, WM_PAINT, 0, 0, Now(), s.cursor};
      return TRUE;
    }
  }
  if (!(lo || hi) || (WM_TIMER >= lo && WM_TIMER <= hi)) {
    Timer* t;
    DWORD now = Now();
    DueTimers(now, filter, &t);
    if (t) {
      if (msg) *msg = MSG{t->hwnd, WM_TIMER, t->id, reinterpret_cast<LPARAM>(t->proc), now, s.cursor};
      // Taking the message schedules the next one an interval from now, so a late timer fires once
      // rather than catching up.
      if (remove) t->due = now + t->interval;
      return TRUE;
    }
  }
  // With nothing to return, a backend that says no input can come starts closing the program.
  if (s.backend && s.backend->idle && !s.backend->idle()) EndOfInput();
  return FALSE;
}

namespace {
// How long the program may wait for input: until the next timer, or briefly
// while a close is pending (its grace period is counted in DeliverHostInput).
DWORD WaitBound() {
  System& s = Sys();
  DWORD wait = host::kWaitForever;
  DWORD now = Now();
  for (auto& t : s.timers) {
    // An overdue timer allows no waiting at all.
    DWORD left = DWORD(t.due - now) >= 0x80000000u ? 0 : t.due - now;
    wait = std::min(wait, left);
  }
  // While a close is pending, waits last at most 100 ms so the grace steps in DeliverHostInput
  // keep being checked.
  if (s.closeRequests) wait = std::min<DWORD>(wait, 100);
  return wait;
}
}  // namespace

BOOL GetMessageW(MSG* msg, HWND filter, UINT lo, UINT hi) {
  for (;;) {
    // WM_QUIT is removed and makes the result FALSE, which ends the program's loop.
    if (PeekMessageW(msg, filter, lo, hi, PM_REMOVE)) return msg->message != WM_QUIT;
    if (!Backend()->wait(WaitBound())) EndOfInput();
  }
}

BOOL WaitMessage() {
  const host::Backend* b = Backend();
  // A backend without idleWait returns at once.
  if (b->idleWait) b->idleWait(WaitBound());
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || msg->message != WM_KEYDOWN) return FALSE;
  // Letters and digits arrive as typed text; the keys that type a control
  // character get their WM_CHAR here.
  WPARAM c = 0;
  switch (msg->wParam) {
    case VK_BACK:
      c = 8;
      break;
    case VK_RETURN:
      c = 13;
      break;
    case VK_ESCAPE:
      c = 27;
      break;
    case VK_TAB:
      c = 9;
      break;
    default:
      return FALSE;
  }
  // Pushed to the front so the WM_CHAR is fetched next, ahead of input posted earlier.
  Sys().posted.push_front(MSG{msg->hwnd, WM_CHAR, c, msg->lParam, msg->time, msg->pt});
  return TRUE;
}

LRESULT DispatchMessageW(const MSG* msg) {
  if (!msg) return 0;
  // A timer with a TIMERPROC has it called directly, skipping the window procedure.
  if (msg->message == WM_TIMER && msg->lParam) {
    reinterpret_cast<TIMERPROC>(msg->lParam)(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
    return 0;
  }
  return SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT_PTR SetTimer(HWND h, UINT_PTR id, UINT elapse, TIMERPROC proc) {
  System& s = Sys();
  if (h && !Find(h)) return 0;
  // Windowless timers get an id derived from the current number of timers.
  if (!h) id = 0x7000 + s.timers.size();
  // An elapse of 0 is treated as 1 ms.
  DWORD due = Now() + std::max<UINT>(elapse, 1);
  for (auto& t : s.timers)
    if (t.hwnd == h && t.id == id) {
      t.interval = std::max<UINT>(elapse, 1);
      t.due = due;
      t.proc = proc;
      // Resetting an existing timer returns 1 for a window timer and the id for a windowless one.
      return h ? 1 : id;
    }
  s.timers.push_back(Timer{h, id, std::max<UINT>(elapse, 1), due, proc});
  // A new window timer returns its id, or 1 when that id is 0.
  return h ? (id ? id : 1) : id;
}

BOOL KillTimer(HWND h, UINT_PTR id) {
  auto& t = Sys().timers;
  auto it = std::find_if(t.begin(), t.end(), [&](const Timer& x) { return x.hwnd == h && x.id == id; });
  if (it == t.end()) return FALSE;
  t.erase(it);
  return TRUE;
}

HWND SetCapture(HWND h) {
  System& s = Sys();
  HWND old = s.capture;
  // An unknown window leaves the capture unchanged.
  if (h && !Find(h)) return old;
  s.capture = h;
  // The window losing capture is told, with the new capture window in lParam.
  if (old && old != h && Find(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(h));
  return old;
}

BOOL ReleaseCapture() {
  System& s = Sys();
  HWND old = s.capture;
  s.capture = nullptr;
  if (old && Find(old)) SendMessageW(old, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() { return Sys().capture; }

BOOL GetCursorPos(POINT* pt) {
  if (!pt) return FALSE;
  Backend();
  // Input is pulled first so the position includes events the backend already holds.
  DeliverHostInput();
  *pt = Sys().cursor;
  return TRUE;
}

SHORT GetAsyncKeyState(int vk) {
  Backend();
  DeliverHostInput();
  // SHORT(-1) has every bit set, the high bit meaning down.
  return Sys().keys[vk & 0xFF] ? SHORT(-1) : SHORT(0);
}

}  // namespace ce
