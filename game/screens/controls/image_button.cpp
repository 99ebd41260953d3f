/*
 * Creates ImageButton windows and runs their window procedure. CreateImageButton allocates the
 * record, takes its pictures, and passes the record as the creation parameter. WM_CREATE stores
 * the record in GWL_USERDATA, and WM_DESTROY frees it together with the picture array. Stylus
 * input moves through Press, which captures the stylus; Move, which changes the look each time the
 * point crosses the edge; and Release, which notifies the parent only if the stylus lifts inside.
 * A parent hook can swallow presses and releases before the button sees them.
 */
#include "game/screens/controls/image_button.h"

#include <cstdlib>
#include <cstring>

namespace {

// CS_DBLCLKS delivers double taps as WM_LBUTTONDBLCLK, which is handled like a press.
constexpr ce::UINT kButtonClassStyle = ce::CS_HREDRAW | ce::CS_VREDRAW | ce::CS_DBLCLKS;

bool Disabled(const ImageButton* b) { return (b->style & kButtonDisabled) != 0; }

void Redraw(ImageButton* b) {
  // The false argument skips erasing, and UpdateWindow paints at once rather than waiting for the
  // queue.
  ce::InvalidateRect(b->window, nullptr, false);
  ce::UpdateWindow(b->window);
}

void RefreshScreenRect(ImageButton* b) { ce::GetWindowRect(b->window, &b->screenRect); }

// A non-zero answer of the parent to the hook message swallows the event.
bool ParentTakes(ImageButton* b, ce::UINT hook) {
  // The hook applies only while bit 1 of the shared flags is set and the button has a parent.
  if ((Controls.buttonHookFlags & 1) == 0 || b->parent == nullptr) return false;
  return ce::SendMessageW(b->parent, hook, static_cast<ce::WPARAM>(b->id), reinterpret_cast<ce::LPARAM>(b->window)) !=
         0;
}

void Notify(ImageButton* b) {
  if (b->parent == nullptr) return;
  // The high word is 1 only for a toggle that is left on; Release clears the pressed bit of an
  // ordinary button before this runs.
  const int high = (b->state & kButtonPressed) ? 1 : 0;
  ce::SendMessageW(b->parent, ce::WM_COMMAND, ce::MAKEWPARAM(b->id, high), reinterpret_cast<ce::LPARAM>(b->window));
}

void Press(ImageButton* b) {
  // A toggle flips its pressed bit on the press itself; both kinds set the captured bit, which
  // Move and Release require.
  if (b->style & kButtonToggle)
    b->state = (b->state ^ kButtonPressed) | kButtonCaptured;
  else
    b->state |= kButtonPressed | kButtonCaptured;
  Redraw(b);
  ce::SetCapture(b->window);
  b->inside = 1;
  RefreshScreenRect(b);
}

void Move(ImageButton* b, ce::LPARAM lParam) {
  ce::RECT client{};
  ce::GetClientRect(b->window, &client);
  // Taken unsigned: a point left of or above the control is far outside.
  const uint32_t x = ce::LOWORD(static_cast<uintptr_t>(lParam));
  const uint32_t y = ce::HIWORD(static_cast<uintptr_t>(lParam));
  // For example, x = -3 arrives as 65533, which is at least client.right, so the point counts as
  // outside.
  const bool outside = x >= static_cast<uint32_t>(client.right) || y >= static_cast<uint32_t>(client.bottom);
  // Acts only when the point crosses the edge; repeated moves on the same side change nothing.
  if (outside == (b->inside == 0)) return;
  if (b->style & kButtonToggle) {
    // A toggle shows the state it will have on release: back to its old
    // state while outside, so releasing outside changes nothing.
    b->state ^= kButtonPressed;
  } else if (outside) {
    b->state &= ~kButtonPressed;
  } else {
    b->state |= kButtonPressed;
  }
  b->inside = outside ? 0 : 1;
  Redraw(b);
}

void Release(ImageButton* b) {
  ce::ReleaseCapture();
  if (b->style & kButtonToggle)
    b->state &= ~kButtonCaptured;
  else
    b->state &= ~(kButtonPressed | kButtonCaptured);
  Redraw(b);
  // Releasing outside sends no notification and opens no picker.
  if (!b->inside) return;
  b->inside = 0;
  // The picker runs modally before the notification, so the parent sees the newly chosen picture.
  if (IsMultiImage(b)) RunImagePicker(b);
  Notify(b);
}

ce::LRESULT ButtonProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  // The user data is null until WM_CREATE, so earlier messages go to the default procedure.
  ImageButton* b = ButtonFromWindow(window);
  if (message == ce::WM_CREATE) {
    auto* create = reinterpret_cast<ce::CREATESTRUCTW*>(lParam);
    b = static_cast<ImageButton*>(create->lpCreateParams);
    b->window = window;
    ce::SetWindowLongW(window, ce::GWL_USERDATA, reinterpret_cast<ce::LONG_PTR>(b));
    return 0;
  }
  if (b == nullptr) return ce::DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case ce::WM_LBUTTONDOWN:
    case ce::WM_LBUTTONDBLCLK:
      // A non-zero answer from a hooked parent leaves the press unhandled and the button
      // unchanged.
      if (Disabled(b) || ParentTakes(b, kButtonHookPress)) return 0;
      Press(b);
      return 0;
    case ce::WM_MOUSEMOVE:
      if (!Disabled(b) && (b->state & kButtonCaptured)) Move(b, lParam);
      return 0;
    case ce::WM_LBUTTONUP:
      if (Disabled(b) || ParentTakes(b, kButtonHookRelease)) return 0;
      // A release without a captured press does nothing.
      if (b->state & kButtonCaptured) Release(b);
      return 0;
    case ce::WM_ERASEBKGND:
      if (b->backBrush != nullptr) return 1;  // the paint fills it
      return ce::DefWindowProcW(window, message, wParam, lParam);
    case ce::WM_PAINT: {
      ce::PAINTSTRUCT ps;
      ce::HDC dc = ce::BeginPaint(window, &ps);
      RefreshScreenRect(b);
      PaintImageButton(b, dc);
      ce::EndPaint(window, &ps);
      return 0;
    }
    case kButtonSetState:
      // Ignored while the button is disabled or captured; the captured bit is stripped from the
      // new state, so 0x10001 sets 1.
      if (Disabled(b) || (b->state & kButtonCaptured)) return 0;
      b->state = static_cast<uint32_t>(wParam) & ~kButtonCaptured;
      if (lParam != 0) Redraw(b);
      return 0;
    case kButtonSetPicture:
      // Indexes outside 0 to pictureCount - 1 are ignored.
      if (IsMultiImage(b) && wParam < static_cast<ce::WPARAM>(b->pictureCount)) {
        b->currentPicture = static_cast<int32_t>(wParam);
        if (lParam != 0) Redraw(b);
      }
      return 0;
    case ce::WM_DESTROY:
      if (b->customPaint != nullptr) b->customPaint(nullptr, nullptr, b);
      ce::SetWindowLongW(window, ce::GWL_USERDATA, 0);
      // The record is freed here, so the pointer returned by CreateImageButton must not be used
      // after the window is destroyed.
      std::free(b->pictures);
      std::free(b);
      return 0;
    default:
      return ce::DefWindowProcW(window, message, wParam, lParam);
  }
}

bool RegisterButtonClass(ce::HINSTANCE instance) {
  ce::WNDCLASSW existing{};
  // A class already registered for this instance counts as success.
  if (ce::GetClassInfoW(instance, kButtonClassName, &existing)) return true;
  ce::WNDCLASSW wc{};
  wc.style = kButtonClassStyle;
  wc.lpfnWndProc = ButtonProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::LTGRAY_BRUSH));
  wc.lpszClassName = kButtonClassName;
  return ce::RegisterClassW(&wc) != 0;
}

// Takes the pictures of the list; false when an identifier is missing.
bool TakePictures(ImageButton* b, uint32_t style, const ImageListSource* source, const uintptr_t* entries) {
  int count = 0;
  while (entries != nullptr && entries[count] != 0) ++count;
  // At least one slot is allocated, so the array is non-null even for zero pictures.
  b->pictures = static_cast<GdiBitmap**>(std::calloc(count == 0 ? 1 : count, sizeof(GdiBitmap*)));
  if (b->pictures == nullptr) return false;
  for (int i = 0; i < count; ++i) {
    GdiBitmap* picture = nullptr;
    if (style & kButtonPicturesById) {
      // Returns early with the array still allocated; the caller frees it.
      if (source == nullptr || source->find == nullptr) return false;
      picture = source->find(source->list, static_cast<uint32_t>(entries[i]));
      if (picture == nullptr) return false;
    } else {
      picture = reinterpret_cast<GdiBitmap*>(entries[i]);
    }
    b->pictures[i] = picture;
  }
  // pictureCount is set only once every entry has been taken.
  b->pictureCount = count;
  return true;
}

}  // namespace

ImageButton* ButtonFromWindow(ce::HWND window) {
  return reinterpret_cast<ImageButton*>(ce::GetWindowLongW(window, ce::GWL_USERDATA));
}

bool IsMultiImage(const ImageButton* b) { return b->pictureCount >= 2 && (b->style & kButtonTwoState) == 0; }

ImageButton* CreateImageButton(ce::HINSTANCE instance, ce::HWND parent, const ce::RECT& placement, int id,
                               ce::HBRUSH backBrush, ce::HBRUSH pressedBackBrush, ButtonPaintFn customPaint,
                               uint32_t style, const ImageListSource* source, const uintptr_t* entries) {
  if (!RegisterButtonClass(instance)) return nullptr;
  auto* b = static_cast<ImageButton*>(std::calloc(1, sizeof(ImageButton)));
  if (b == nullptr) return nullptr;
  b->style = style;
  b->backBrush = backBrush;
  b->pressedBackBrush = pressedBackBrush;
  // Pressed buttons with a bevel shift their picture by this many pixels.
  b->pressOffset = 1;
  b->parent = parent;
  b->id = id;
  b->customPaint = customPaint;
  b->instance = instance;
  if (!TakePictures(b, style, source, entries)) {
    std::free(b->pictures);
    std::free(b);
    return nullptr;
  }
  int x = placement.left;
  int y = placement.top;
  int width = placement.right - placement.left;
  int height = placement.bottom - placement.top;
  if (style & kButtonTwoState) {
    // Two-state buttons take their size from the first picture, or 0 by 0 when it cannot be
    // measured.
    width = height = 0;
    if (b->pictureCount > 0 && MeasureBitmap(b->pictures[0])) {
      width = b->pictures[0]->width;
      height = b->pictures[0]->height;
    }
    // right/bottom hold the optional box the control is centred in.
    if (placement.right > 0 && placement.bottom > 0) {
      // For example, placement {10, 20, 100, 40} with a 60 by 20 picture gives x = 10 + 20 = 30
      // and y = 20 + 10 = 30.
      x += (placement.right - width) / 2;
      y += (placement.bottom - height) / 2;
    }
  }
  // The record becomes lpCreateParams, which WM_CREATE stores in the window; the window is created
  // hidden and shown below.
  ce::HWND window = ce::CreateWindowExW(0, kButtonClassName, u"", ce::WS_CHILD | ce::WS_GROUP, x, y, width, height,
                                        parent, reinterpret_cast<ce::HMENU>(static_cast<uintptr_t>(id)), instance, b);
  if (window == nullptr) {
    std::free(b->pictures);
    std::free(b);
    return nullptr;
  }
  ce::ShowWindow(window, ce::SW_SHOW);
  return b;
}
