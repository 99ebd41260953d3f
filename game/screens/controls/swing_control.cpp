/*
 * Registers the swing window class once and creates child windows of it. Every message goes
 * through the procedure stored in Controls.swingProc, which starts as ValidateOnly until the swing
 * input replaces it. The class's four pictures are looked up only when the class is first
 * registered.
 */
#include "game/screens/controls/swing_control.h"

namespace {

// Before any procedure is plugged in, paint requests are acknowledged with an empty
// BeginPaint/EndPaint pair so they stop repeating, and everything else goes to the default
// procedure.
ce::LRESULT ValidateOnly(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  if (message == ce::WM_PAINT) {
    ce::PAINTSTRUCT ps;
    ce::BeginPaint(window, &ps);
    ce::EndPaint(window, &ps);
    return 0;
  }
  return ce::DefWindowProcW(window, message, wParam, lParam);
}

// The class's procedure hands every message to the slot, so the swing input
// can plug in at any time.
ce::LRESULT SwingClassProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  return Controls.swingProc(window, message, wParam, lParam);
}

bool RegisterSwingClass(ce::HINSTANCE instance, const ImageListSource* imageList99) {
  ce::WNDCLASSW existing{};
  // An existing class returns at once, so a later call's imageList99 never reloads swingPictures.
  if (ce::GetClassInfoW(instance, kSwingClassName, &existing)) return true;
  ce::WNDCLASSW wc{};
  wc.style = ce::CS_HREDRAW | ce::CS_VREDRAW | ce::CS_DBLCLKS;
  wc.lpfnWndProc = SwingClassProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::LTGRAY_BRUSH));
  wc.lpszClassName = kSwingClassName;
  if (ce::RegisterClassW(&wc) == 0) return false;
  // A missing source or find function leaves all four pictures null rather than failing the
  // registration.
  for (int i = 0; i < 4; ++i)
    Controls.swingPictures[i] = imageList99 != nullptr && imageList99->find != nullptr
                                    ? imageList99->find(imageList99->list, kSwingPictureIds[i])
                                    : nullptr;
  return true;
}

}  // namespace

ControlClasses Controls = {0, ValidateOnly, {}};

ce::HWND CreateSwingControl(ce::HINSTANCE instance, ce::HWND parent, const ce::RECT& rect, int id,
                            const ImageListSource* imageList99) {
  if (!RegisterSwingClass(instance, imageList99)) return nullptr;
  // The numeric id travels in the HMENU parameter, which for a child window is its control
  // identifier. The size is the width and height of rect.
  return ce::CreateWindowExW(0, kSwingClassName, u"", ce::WS_CHILD | ce::WS_VISIBLE, rect.left, rect.top,
                             rect.right - rect.left, rect.bottom - rect.top, parent,
                             reinterpret_cast<ce::HMENU>(static_cast<uintptr_t>(id)), instance, nullptr);
}
