// Inside the window system: the window records, the classes, the queue and
// the shared state of the one UI thread. Not for programs.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "platform/ce/window/host.h"
#include "platform/ce/window/window.h"

namespace ce::win {

struct ClassInfo {
  std::u16string name;  // compared without case
  WNDCLASSW wc{};
};

struct EditState;  // edit.cpp

struct Window {
  HWND handle = nullptr;
  std::u16string className;
  WNDPROC proc = nullptr;
  HBRUSH background = nullptr;
  UINT classStyle = 0;
  LONG_PTR userData = 0;
  DWORD style = 0, exStyle = 0;
  HWND parent = nullptr;
  std::vector<HWND> children;  // back to front
  RECT rect{0, 0, 0, 0};       // in the parent's client area for WS_CHILD, else on the screen
  std::u16string text;
  int id = 0;
  HINSTANCE instance = nullptr;
  RECT update{0, 0, 0, 0};  // client coordinates; empty when valid
  bool erase = false;
  bool destroying = false;
  std::map<int, LONG_PTR> extra;  // cbWndExtra values
  // Dialogs.
  DLGPROC dlgProc = nullptr;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
  LONG_PTR dlgMsgResult = 0, dlgUser = 0;
  std::unique_ptr<EditState> edit;
  UINT buttonState = 0;  // BST_CHECKED and BST_PUSHED of a "BUTTON"
  // A window of another process found by FindWindowW.
  bool remote = false;
  std::string remoteRecord;  // its record file on the device
  Window();
  ~Window();
};

struct Timer {
  HWND hwnd;
  UINT_PTR id;
  UINT interval;
  DWORD due;
  TIMERPROC proc;
};

struct System {
  std::map<uintptr_t, std::unique_ptr<Window>> windows;
  std::vector<HWND> topLevel;  // back to front
  std::vector<ClassInfo> classes;
  std::deque<MSG> posted;
  std::vector<Timer> timers;
  bool quit = false;
  int quitCode = 0;
  HWND focus = nullptr, active = nullptr, capture = nullptr;
  POINT cursor{0, 0};
  bool stylusDown = false;
  uint8_t keys[256] = {};
  uintptr_t nextHandle = 0x20000;
  DWORD shellState = SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON;
  int closeRequests = 0;
  DWORD closeTick = 0;
  const host::Backend* backend = nullptr;
};

System& Sys();
Window* Find(HWND h);            // a live local window, or null
Window* FindAny(HWND h);         // local or remote
const host::Backend* Backend();  // starts one from the environment when none runs

// Geometry.
RECT ScreenRect(const Window& w);
RECT ClientRect(const Window& w);  // (0, 0, width, height)
bool IsShown(const Window& w);     // visible, with every ancestor visible
bool IsUsable(const Window& w);    // enabled, with every ancestor enabled
HWND HitTest(POINT screenPt);
HWND TopLevelOf(HWND h);
bool IsAncestor(HWND ancestor, HWND h);

// Painting.
void InvalidateScreenArea(const RECT& screenRect, HWND except);
void PaintDesktop(const RECT& screenRect);
HDC WindowDC(const Window& w);

// Queue.
DWORD Now();  // the tick count, not counted as the program's reading
void DeliverHostInput();
void FlushScreen();
void UserClose();
void EndOfInput();
void DropMessagesFor(HWND h);

// The built-in classes ("EDIT", "STATIC", the dialog and message box classes).
void RegisterBuiltInClasses();
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT DialogProc(HWND, UINT, WPARAM, LPARAM);
LRESULT MessageBoxProc(HWND, UINT, WPARAM, LPARAM);
// Runs messages until `done` says so or the program quits (the quit
// message is put back for the outer loop).
void ModalLoop(bool (*done)(void*), void* arg);

// The system's own fonts for controls, boxes and bars (cached).
HFONT UiFont(LONG pixels, bool bold);

// Cross-process window records on the device.
void RecordTopLevel(const Window& w);
void ForgetTopLevel(const Window& w);
void ForgetAllRecords();
HWND FindRemote(const std::u16string& cls, const char16_t* title);
bool RemoteAlive(const Window& w);
void RequestRemoteForeground(const Window& w);
void CheckForegroundRequests();

// Message boxes drawn on the screen, and the handler installed in the core.
int MessageBoxHandler(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type);

// The shell bars over the screen.
void PaintShellBars(uint16_t* picture);
void TitleChanged(const Window& w);

std::string TraceQuote(const std::u16string& s);  // "...", escaped, UTF-8
bool EqualNoCase(const std::u16string& a, const std::u16string& b);

}  // namespace ce::win
