// Modal dialogs: a dialog window driven by its DLGPROC, run in a nested
// message loop with its owner disabled until EndDialog.
#include "platform/ce/window/window_internal.h"

namespace ce {
namespace win {

// Runs modal dialogs. DialogBoxIndirectParamW creates a hidden "#Dialog" window; its procedure,
// DialogProc, gives each message to the caller's DLGPROC first. It then disables the owner and
// runs ModalLoop until EndDialog sets dialogEnded on the Window record. ModalLoop pumps
// GetMessageW itself and turns Enter and Escape into WM_COMMAND 1 and 2 for any dialog. EndDialog
// only records the result; the dialog is destroyed and its owner enabled again after the loop
// returns.
void ModalLoop(bool (*done)(void*), void* arg) {
  while (!done(arg)) {
    MSG m;
    if (!GetMessageW(&m, nullptr, 0, 0)) {
      // The program is quitting: leave the dialog and let the outer loop
      // see the quit message too.
      PostQuitMessage(int(m.wParam));
      return;
    }
    // Enter and Escape answer a dialog as its OK and Cancel.
    if (m.message == WM_KEYDOWN && (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE)) {
      HWND top = TopLevelOf(m.hwnd);
      Window* d = Find(top);
      if (d && d->dlgProc) {
        // The key message itself is dropped, so no control in the dialog sees these two keys.
        PostMessageW(top, WM_COMMAND, MAKEWPARAM(m.wParam == VK_RETURN ? 1 : 2, 0), 0);
        continue;
      }
    }
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
}

LRESULT DialogProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  if (!w) return 0;
  if (w->dlgProc) {
    w->dlgMsgResult = 0;
    // dlgMsgResult is cleared before each call so no earlier message's value leaks out; a nonzero
    // return marks the message handled, and for WM_INITDIALOG that return value itself is the
    // answer.
    if (INT_PTR r = w->dlgProc(h, msg, wp, lp)) return msg == WM_INITDIALOG ? r : w->dlgMsgResult;
  }
  switch (msg) {
    case WM_CLOSE:
      // Closing a dialog is its Cancel.
      PostMessageW(h, WM_COMMAND, MAKEWPARAM(2, 0), 0);
      return 0;
    case WM_ERASEBKGND: {
      RECT r = ClientRect(*w);
      FillRect(reinterpret_cast<HDC>(wp), &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      return 1;
    }
  }
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace win

using namespace win;

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, const DLGTEMPLATE_CE* t, HWND owner, DLGPROC proc, LPARAM param) {
  if (!t || !proc) return -1;
  HWND ownerTop = TopLevelOf(owner);
  // WS_CHILD and WS_VISIBLE are cleared so the dialog stays a hidden top-level window until
  // WM_INITDIALOG has run.
  HWND h = CreateWindowExW(0, u"#Dialog", t->title, (t->style & ~WS_CHILD) & ~WS_VISIBLE, t->x, t->y, t->cx, t->cy,
                           nullptr, nullptr, instance, nullptr);
  if (!h) return -1;
  Window* w = Find(h);
  w->dlgProc = proc;
  // Only an owner that was enabled is disabled here, and only such an owner is enabled again at
  // the end.
  bool ownerWasEnabled = ownerTop && IsWindowEnabled(ownerTop);
  if (ownerWasEnabled) EnableWindow(ownerTop, FALSE);
  // The DLGPROC may destroy the window during WM_INITDIALOG, hence the Find checks; a nonzero
  // return hands the focus to the first child with WS_TABSTOP or of class EDIT.
  if (w->dlgProc(h, WM_INITDIALOG, 0, param) && Find(h)) {
    for (HWND c : w->children)
      if (Window* cw = Find(c); cw && (cw->style & WS_TABSTOP || EqualNoCase(cw->className, u"EDIT"))) {
        SetFocus(c);
        break;
      }
  }
  // An EndDialog made inside WM_INITDIALOG skips the loop entirely.
  if (Find(h) && !w->dialogEnded) {
    ShowWindow(h, SW_SHOW);
    SetForegroundWindow(h);
    ModalLoop(
        [](void* a) {
          Window* d = Find(static_cast<HWND>(a));
          return !d || d->dialogEnded;
        },
        h);
  }
  // A dialog destroyed by other means before this point yields 0.
  INT_PTR result = 0;
  if (Window* d = Find(h)) {
    result = d->dialogResult;
    DestroyWindow(h);
  }
  if (ownerWasEnabled && Find(ownerTop)) {
    EnableWindow(ownerTop, TRUE);
    SetForegroundWindow(ownerTop);
  }
  return result;
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  Window* w = Find(dialog);
  if (!w || !w->dlgProc) return FALSE;
  w->dialogEnded = true;
  w->dialogResult = result;
  return TRUE;
}

LRESULT SendDlgItemMessageW(HWND dialog, int id, UINT msg, WPARAM wp, LPARAM lp) {
  HWND item = GetDlgItem(dialog, id);
  // A missing item answers 0, which IsDlgButtonChecked reports as unchecked.
  return item ? SendMessageW(item, msg, wp, lp) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND item = GetDlgItem(dialog, id);
  if (!item) return FALSE;
  SendMessageW(item, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) { return UINT(SendDlgItemMessageW(dialog, id, BM_GETCHECK, 0, 0)); }

}  // namespace ce
