/*
 * Runs two modal dialogs over the whole screen from the in-memory template kWholeScreen. Each Show
 * function fills a record on its own stack and passes its address as the dialog parameter;
 * WM_INITDIALOG stores it in DWL_USER, and the paint and command handlers read it back from there.
 * Both dialogs suppress erasing and paint black first, then draw their content over it. The names
 * dialog pre-renders each name into a bitmap before opening and frees those bitmaps after it
 * closes. The picture dialog ends on its timer or at the first press.
 */
#include "game/screens/congrats/round_dialogs.h"

#include <algorithm>

#include "game/media/sound/sound_mixer.h"
#include "game/screens/congrats/round_pictures.h"
#include "game/services/app_state.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/resource.h"
#include "platform/ce/trace.h"

namespace {

// Font heights in pixels: the first name is drawn larger than the rest.
constexpr int kFirstNameHeight = 25;
constexpr int kOtherNameHeight = 20;
// Names stack downward from y = 60 with a 14-pixel gap; for example, a first bitmap 30 pixels tall
// puts the second at 60 + 30 + 14 = 104.
constexpr int kNamesTop = 60;
constexpr int kNameGap = 14;
// Where the scoreboard that follows has its OK: one place to tap through
// the end of a round. The picture button's top-left corner (it takes its
// picture's size), and the plain button's rectangle.
const ce::RECT kPictureButtonCorner = {14, 288, 0, 0};
// The plain button is 96 by 30 pixels, from (14, 288) to (110, 318).
const ce::RECT kButtonPlace = {14, 288, 110, 318};

// Lives on ShowNamesDialog's stack for the dialog's whole run; only the first count entries of
// names are rendered.
struct NamesDialog {
  GdiBitmap names[kNamesShown];
  int count;
  const ImageListSource* pictures;
  bool fanfare;  // the button's sound was started
};

// The button under the names: the image list's two looks, or a plain push
// button when the list lacks them.
bool MakeCloseButton(ce::HWND dialog, const ImageListSource* pictures) {
  // With pictures, the button is a flat, frameless two-state button sized from its first look; the
  // zero right and bottom of the corner mean no centring box. If creation fails, for example
  // because a look is missing from the list, the plain button is made instead.
  if (pictures != nullptr) {
    // The look list ends with 0, as CreateImageButton requires.
    const uintptr_t looks[] = {kNamesButtonPicture, kNamesButtonPressedPicture, 0};
    ImageButton* b = CreateImageButton(App.instance, dialog, kPictureButtonCorner, kNamesCloseButton, nullptr, nullptr,
                                       nullptr, kButtonTwoState | kButtonPicturesById | kButtonFlat | kButtonNoFrame,
                                       pictures, looks);
    if (b != nullptr) {
      // CreateImageButton shows the window itself, so it is hidden again here; the plain button is
      // created without WS_VISIBLE for the same reason. Both use kNamesCloseButton, so the timer
      // finds either one.
      ce::ShowWindow(b->window, ce::SW_HIDE);  // until the timer shows it
      return true;
    }
  }
  return ce::CreateWindowExW(0, u"BUTTON", u"OK", ce::WS_CHILD | ce::BS_DEFPUSHBUTTON, kButtonPlace.left,
                             kButtonPlace.top, kButtonPlace.right - kButtonPlace.left,
                             kButtonPlace.bottom - kButtonPlace.top, dialog,
                             reinterpret_cast<ce::HMENU>(intptr_t(kNamesCloseButton)), App.instance,
                             nullptr) != nullptr;
}

// Record of the picture dialog; a null picture leaves only the black ground.
struct PictureDialog {
  GdiBitmap* picture;
};

// A visible popup covering the 240 by 320 screen.
const ce::DLGTEMPLATE_CE kWholeScreen = {nullptr, ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 240, 320};

// Full screen and the input-panel button hidden, each time the dialog comes
// to the front.
void Activated(ce::HWND dialog, ce::WPARAM wParam) {
  if (ce::LOWORD(wParam) == ce::WA_INACTIVE) return;
  ce::SetFocus(dialog);
  ce::SHFullScreen(dialog, ce::SHFS_HIDESIPBUTTON);
}

void PaintBlack(ce::HWND dialog, void (*drawOver)(ce::HWND, ce::HDC)) {
  ce::PAINTSTRUCT ps;
  ce::HDC dc = ce::BeginPaint(dialog, &ps);
  ce::RECT all;
  ce::GetClientRect(dialog, &all);
  ce::FillRect(dc, &all, static_cast<ce::HBRUSH>(ce::GetStockObject(ce::BLACK_BRUSH)));
  drawOver(dialog, dc);
  ce::EndPaint(dialog, &ps);
}

ce::HFONT NameFont(int height) {
  ce::LOGFONTW lf = {};
  // A negative height asks GDI for the character height rather than the cell height.
  lf.lfHeight = -height;
  lf.lfWeight = ce::FW_BOLD;
  lf.lfQuality = ce::ANTIALIASED_QUALITY;
  const char16_t face[] = u"Tahoma";
  // Copying the whole array also copies the terminating null.
  std::copy(std::begin(face), std::end(face), lf.lfFaceName);
  return ce::CreateFontIndirectW(&lf);
}

void DrawNames(ce::HWND dialog, ce::HDC dc) {
  auto* d = reinterpret_cast<NamesDialog*>(ce::GetWindowLongW(dialog, ce::DWL_USER));
  if (d == nullptr) return;
  int y = kNamesTop;
  for (int i = 0; i < d->count; ++i) {
    GdiBitmap& name = d->names[i];
    // A name that did not render is skipped and takes no vertical space.
    if (name.bitmap == nullptr) continue;
    // Centred on the 240-pixel width; a bitmap 100 wide is drawn at x = 70.
    DrawBitmap(&name, dc, (240 - name.width) / 2, y);
    y += name.height + kNameGap;
  }
}

ce::INT_PTR NamesProc(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  switch (message) {
    case ce::WM_INITDIALOG: {
      ce::SetWindowLongW(dialog, ce::DWL_USER, lParam);
      const auto* d = reinterpret_cast<const NamesDialog*>(lParam);
      // The timer is still set after EndDialog here, but the dialog ends without ever showing a
      // button.
      if (!MakeCloseButton(dialog, d->pictures)) ce::EndDialog(dialog, ce::IDCANCEL);  // nothing could close it
      ce::SetTimer(dialog, kShowButtonTimer, kShowButtonMs, nullptr);
      return 1;
    }
    case ce::WM_TIMER:
      // Other timers fall through unhandled.
      if (wParam != kShowButtonTimer) return 0;
      // Killing the timer first makes the button appear once, after kShowButtonMs.
      ce::KillTimer(dialog, kShowButtonTimer);
      ce::ShowWindow(ce::GetDlgItem(dialog, kNamesCloseButton), ce::SW_SHOW);
      return 1;
    case ce::WM_ACTIVATE:
      Activated(dialog, wParam);
      return 0;
    case ce::WM_ERASEBKGND:
      // Nothing is erased here, because PaintBlack fills the whole client area.
      return 1;
    case ce::WM_PAINT:
      PaintBlack(dialog, DrawNames);
      return 1;
    case ce::WM_COMMAND:
      if (ce::LOWORD(wParam) == kNamesCloseButton) {
        auto* d = reinterpret_cast<NamesDialog*>(ce::GetWindowLongW(dialog, ce::DWL_USER));
        if (SoundOption()) {
          PlayResourceWave(kFanfareWave);
          // The fanfare flag records only whether WAVE 142 is registered as a resource, and it is
          // read only by the trace.
          d->fanfare = ce::FindResourceW(nullptr, ce::MAKEINTRESOURCEW(kFanfareWave), u"WAVE") != nullptr;
        }
        ce::EndDialog(dialog, ce::IDOK);
      } else if (ce::LOWORD(wParam) == ce::IDCANCEL) {
        ce::EndDialog(dialog, ce::IDCANCEL);  // the program is being closed
      }
      return 1;
    default:
      return 0;
  }
}

void DrawPicture(ce::HWND dialog, ce::HDC dc) {
  auto* d = reinterpret_cast<PictureDialog*>(ce::GetWindowLongW(dialog, ce::DWL_USER));
  // A picture that cannot be measured is not drawn, which leaves the screen black.
  if (d == nullptr || d->picture == nullptr || !MeasureBitmap(d->picture)) return;
  // Centred on the screen; a 200 by 100 picture lands at (20, 110).
  DrawBitmap(d->picture, dc, (240 - d->picture->width) / 2, (320 - d->picture->height) / 2);
}

ce::INT_PTR PictureProc(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  switch (message) {
    case ce::WM_INITDIALOG:
      ce::SetWindowLongW(dialog, ce::DWL_USER, lParam);
      ce::SetTimer(dialog, kPictureTimer, kPictureMs, nullptr);
      return 1;
    case ce::WM_TIMER:
      if (wParam != kPictureTimer) return 0;
      ce::KillTimer(dialog, kPictureTimer);
      ce::EndDialog(dialog, ce::IDOK);
      return 1;
    case ce::WM_LBUTTONDOWN:
      // The timer is killed before ending so that it does not fire later.
      ce::KillTimer(dialog, kPictureTimer);
      ce::EndDialog(dialog, ce::IDOK);
      return 1;
    case ce::WM_ACTIVATE:
      Activated(dialog, wParam);
      return 0;
    case ce::WM_ERASEBKGND:
      return 1;
    case ce::WM_PAINT:
      PaintBlack(dialog, DrawPicture);
      return 1;
    case ce::WM_COMMAND:
      if (ce::LOWORD(wParam) == ce::IDCANCEL) ce::EndDialog(dialog, ce::IDCANCEL);
      return 1;
    default:
      return 0;
  }
}

}  // namespace

bool ShowNamesDialog(ce::HWND owner, const ce::WCHAR* const names[], int count, const ImageListSource* pictures) {
  NamesDialog d = {};
  // Out-of-range counts are clamped, so -1 becomes 0 and 6 becomes 4; the extra names are never
  // read.
  d.count = std::clamp(count, 0, kNamesShown);
  d.pictures = pictures;
  ce::HDC screen = ce::GetDC(nullptr);
  for (int i = 0; i < d.count; ++i) {
    // A font is created and deleted for each name, once its bitmap is rendered.
    ce::HFONT font = NameFont(i == 0 ? kFirstNameHeight : kOtherNameHeight);
    // A null name leaves its bitmap empty, and DrawNames then skips it.
    if (names[i] != nullptr)
      RenderTextBitmap(&d.names[i], screen, font, names[i], ce::RGB(255, 255, 255), ce::RGB(0, 0, 0));
    ce::DeleteObject(font);
  }
  ce::ReleaseDC(nullptr, screen);
  // Blocks until EndDialog, and d stays valid on this stack for that whole time.
  const ce::INT_PTR answer =
      ce::DialogBoxIndirectParamW(App.instance, &kWholeScreen, owner, NamesProc, reinterpret_cast<ce::LPARAM>(&d));
  ce::Trace("names dialog closed: %d names%s%s", d.count, answer == ce::IDOK ? "" : ", cancelled",
            d.fanfare ? ", fanfare" : "");
  // Releases all kNamesShown slots, including the zero-initialized ones that were never rendered.
  for (GdiBitmap& name : d.names) ReleaseBitmap(&name);
  // True only when the close button ended the dialog.
  return answer == ce::IDOK;
}

void ShowPictureDialog(ce::HWND owner, GdiBitmap* picture) {
  PictureDialog d = {picture};
  const ce::INT_PTR answer =
      ce::DialogBoxIndirectParamW(App.instance, &kWholeScreen, owner, PictureProc, reinterpret_cast<ce::LPARAM>(&d));
  ce::Trace("picture dialog closed%s", answer == ce::IDOK ? "" : ", cancelled");
}
