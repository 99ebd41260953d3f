// A window class whose procedure records every message it gets.
#pragma once
#include <vector>
#include "platform/ce/window/window.h"

struct Seen {
  ce::HWND hwnd;
  ce::UINT msg;
  ce::WPARAM wp;
  ce::LPARAM lp;
};

// A function-local static, so every user of this header shares one log. MakeTop clears it before
// each new window is created.
inline std::vector<Seen>& Log() {
  static std::vector<Seen> log;
  return log;
}

inline ce::LRESULT RecordingProc(ce::HWND h, ce::UINT m, ce::WPARAM wp, ce::LPARAM lp) {
  Log().push_back(Seen{h, m, wp, lp});
  // Only a window without a parent posts quit, with code 7. That is why RunLoop returns 7 once the
  // top window is destroyed.
  if (m == ce::WM_DESTROY && !ce::GetParent(h)) ce::PostQuitMessage(7);
  return ce::DefWindowProcW(h, m, wp, lp);
}

// A null h counts the message across every window.
inline int CountOf(ce::UINT msg, ce::HWND h = nullptr) {
  int n = 0;
  for (auto& s : Log())
    if (s.msg == msg && (!h || s.hwnd == h)) ++n;
  return n;
}

inline ce::HWND MakeTop(const char16_t* cls = u"Recorder", ce::DWORD style = ce::WS_POPUP | ce::WS_VISIBLE) {
  ce::WNDCLASSW wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = cls;
  wc.hbrBackground = static_cast<ce::HBRUSH>(ce::GetStockObject(ce::BLACK_BRUSH));
  // A repeated registration of the same name is refused, so the first procedure stays in place.
  // The log is cleared after registration and before creation, so it begins with the new window's
  // messages.
  ce::RegisterClassW(&wc);
  Log().clear();
  return ce::CreateWindowExW(0, cls, u"Top", style, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
}

// Runs the message loop until WM_QUIT; returns its exit code.
inline int RunLoop() {
  ce::MSG m;
  while (ce::GetMessageW(&m, nullptr, 0, 0)) {
    ce::TranslateMessage(&m);
    ce::DispatchMessageW(&m);
  }
  // Once GetMessageW returns false, m holds WM_QUIT, and its wParam carries the exit code.
  return int(m.wParam);
}
