// The picker popup of a multi-image ImageButton: all its pictures in a grid
// beside the button; moving highlights, pressing picks, releasing closes. A
// tap outside the popup closes it without a change.
#include <algorithm>

#include "game/screens/controls/image_button.h"

namespace {

constexpr const ce::WCHAR* kPickerClassName = u"Orvane_Button_Picker";
// The grid has at most four columns, and each cell has a 2-pixel pad.
constexpr int kColumns = 4;
constexpr int kPad = 2;
constexpr int kScreenW = 240;
constexpr int kScreenH = 320;

// Lives on RunImagePicker's stack and reaches the window as its creation parameter. A highlight or
// picked value of -1 means no cell, and done ends the modal loop.
struct Picker {
  ImageButton* button;
  int cellW, cellH, columns;
  int highlight;
  int picked;
  bool done;
};

int CellAt(const Picker* p, ce::LPARAM lParam) {
  // Read as signed 16-bit values, so points left of or above the popup are negative while the
  // stylus is captured.
  const int x = static_cast<int16_t>(ce::LOWORD(static_cast<uintptr_t>(lParam)));
  const int y = static_cast<int16_t>(ce::HIWORD(static_cast<uintptr_t>(lParam)));
  // A point in the pad band at the left or top hits no cell.
  if (x < kPad || y < kPad) return -1;
  // For example, with cells 24 wide, x = 30 gives column (30 - 2) / 24 = 1.
  const int column = (x - kPad) / p->cellW;
  const int row = (y - kPad) / p->cellH;
  if (column >= p->columns) return -1;
  const int index = row * p->columns + column;
  // Points past the last picture, in a short last row or below the grid, hit no cell.
  return index < p->button->pictureCount ? index : -1;
}

void Paint(Picker* p, ce::HDC dc) {
  for (int i = 0; i < p->button->pictureCount; ++i) {
    const int left = kPad + (i % p->columns) * p->cellW;
    const int top = kPad + (i / p->columns) * p->cellH;
    ce::RECT cell{left, top, left + p->cellW, top + p->cellH};
    ce::FillRect(
        dc, &cell,
        reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(i == p->highlight ? ce::GRAY_BRUSH : ce::WHITE_BRUSH)));
    GdiBitmap* picture = p->button->pictures[i];
    // A cell whose picture is missing keeps only its fill.
    if (picture == nullptr || !MeasureBitmap(picture)) continue;
    const int x = left + (p->cellW - picture->width) / 2;
    const int y = top + (p->cellH - picture->height) / 2;
    if (picture->mask != nullptr)
      DrawMasked(picture, dc, x, y);
    else
      DrawBitmap(picture, dc, x, y);
  }
}

ce::LRESULT PickerProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  auto* p = reinterpret_cast<Picker*>(ce::GetWindowLongW(window, ce::GWL_USERDATA));
  if (message == ce::WM_CREATE) {
    auto* create = reinterpret_cast<ce::CREATESTRUCTW*>(lParam);
    ce::SetWindowLongW(window, ce::GWL_USERDATA, reinterpret_cast<ce::LONG_PTR>(create->lpCreateParams));
    return 0;
  }
  if (p == nullptr) return ce::DefWindowProcW(window, message, wParam, lParam);
  switch (message) {
    case ce::WM_MOUSEMOVE:
    case ce::WM_LBUTTONDOWN: {
      const int cell = CellAt(p, lParam);
      // Repaints only when the highlight changes.
      if (cell != p->highlight) {
        p->highlight = cell;
        ce::InvalidateRect(window, nullptr, false);
      }
      if (message == ce::WM_LBUTTONDOWN) {
        // Only the press chooses the pick; later moves change the highlight but not the pick.
        p->picked = cell;
        // Capture makes the release reach the popup even outside it, and lets the loop accept
        // stylus messages from anywhere.
        ce::SetCapture(window);
      }
      return 0;
    }
    case ce::WM_LBUTTONUP:
      ce::ReleaseCapture();
      // Setting done ends the loop in RunImagePicker.
      p->done = true;
      return 0;
    case ce::WM_PAINT: {
      ce::PAINTSTRUCT ps;
      ce::HDC dc = ce::BeginPaint(window, &ps);
      Paint(p, dc);
      ce::EndPaint(window, &ps);
      return 0;
    }
    default:
      return ce::DefWindowProcW(window, message, wParam, lParam);
  }
}

bool RegisterPickerClass(ce::HINSTANCE instance) {
  ce::WNDCLASSW existing{};
  if (ce::GetClassInfoW(instance, kPickerClassName, &existing)) return true;
  ce::WNDCLASSW wc{};
  wc.lpfnWndProc = PickerProc;
  wc.hInstance = instance;
  wc.hbrBackground = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::LTGRAY_BRUSH));
  wc.lpszClassName = kPickerClassName;
  return ce::RegisterClassW(&wc) != 0;
}

// Below the button when there is room, else above; kept inside the work
// area the system reports (the whole screen when it reports none).
ce::POINT PlacePopup(const ce::RECT& button, int width, int height) {
  // Falls back to the whole 240 by 320 screen.
  ce::RECT work{0, 0, kScreenW, kScreenH};
  if (!ce::SystemParametersInfoW(ce::SPI_GETWORKAREA, 0, &work, 0) || ce::IsRectEmpty(&work))
    work = {0, 0, kScreenW, kScreenH};
  // Keeps the popup inside the work area horizontally, pinned to its left edge when the popup is
  // wider.
  const int x = std::clamp(static_cast<int>(button.left), static_cast<int>(work.left),
                           std::max(static_cast<int>(work.left), static_cast<int>(work.right) - width));
  // For example, a button bottom of 250 and a popup 100 tall need 350, which exceeds a work-area
  // bottom of 294, so the popup goes above at button.top - 100.
  int y = button.bottom + height <= work.bottom ? button.bottom : button.top - height;
  y = std::clamp(y, static_cast<int>(work.top),
                 std::max(static_cast<int>(work.top), static_cast<int>(work.bottom) - height));
  return {x, y};
}

}  // namespace

void RunImagePicker(ImageButton* button) {
  if (!IsMultiImage(button) || !RegisterPickerClass(button->instance)) return;
  // Cells start at 8 by 8, with min(4, pictureCount) columns; there is no highlight or pick yet.
  Picker p{button, 8, 8, std::min(kColumns, static_cast<int>(button->pictureCount)), -1, -1, false};
  for (int i = 0; i < button->pictureCount; ++i) {
    if (button->pictures[i] == nullptr || !MeasureBitmap(button->pictures[i])) continue;
    // Each cell grows to the largest picture plus the pad on both sides.
    p.cellW = std::max(p.cellW, button->pictures[i]->width + 2 * kPad);
    p.cellH = std::max(p.cellH, button->pictures[i]->height + 2 * kPad);
  }
  // Rows are rounded up, so 6 pictures in 4 columns make 2 rows; with 28-pixel cells the width is
  // 4 * 28 + 4 = 116.
  const int rows = (button->pictureCount + p.columns - 1) / p.columns;
  // The popup never exceeds the screen size.
  const int width = std::min(kScreenW, p.columns * p.cellW + 2 * kPad);
  const int height = std::min(kScreenH, rows * p.cellH + 2 * kPad);
  ce::RECT at{};
  ce::GetWindowRect(button->window, &at);
  const ce::POINT place = PlacePopup(at, width, height);
  // Owned by the button's top-level window: the stylus finds an owned
  // window only inside its owner, and the popup lies beside the button.
  ce::HWND owner = button->window;
  while (ce::GetParent(owner) != nullptr) owner = ce::GetParent(owner);
  // A topmost, bordered popup, with &p as its creation parameter.
  ce::HWND popup = ce::CreateWindowExW(ce::WS_EX_TOPMOST, kPickerClassName, u"", ce::WS_POPUP | ce::WS_BORDER, place.x,
                                       place.y, width, height, owner, nullptr, button->instance, &p);
  if (popup == nullptr) return;
  ce::ShowWindow(popup, ce::SW_SHOW);
  ce::UpdateWindow(popup);

  ce::MSG msg{};
  // A local modal loop; GetMessageW returns 0 on WM_QUIT and ends it.
  while (!p.done && ce::GetMessageW(&msg, nullptr, 0, 0)) {
    const bool stylus = msg.message == ce::WM_LBUTTONDOWN || msg.message == ce::WM_LBUTTONUP;
    // The stylus message that breaks the loop is not dispatched, so it has no other effect.
    if (stylus && msg.hwnd != popup && ce::GetCapture() != popup) break;  // a tap elsewhere closes it
    ce::TranslateMessage(&msg);
    ce::DispatchMessageW(&msg);
  }
  // The quit is posted again so that the outer message loop also ends.
  if (msg.message == ce::WM_QUIT) ce::PostQuitMessage(static_cast<int>(msg.wParam));
  ce::DestroyWindow(popup);
  // With no pick, from a press outside the cells or a tap elsewhere, currentPicture stays
  // unchanged.
  if (p.picked >= 0) {
    button->currentPicture = p.picked;
    ce::InvalidateRect(button->window, nullptr, false);
  }
}
