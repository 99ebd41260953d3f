/*
 * Builds and runs the in-game options dialog from an in-memory template with no controls.
 * RunOptionsDialog suspends the direct display, pushes the dialog screen, shows the shell bars and
 * blocks in a modal dialog. OptionsDialogProc creates the check boxes and buttons itself at
 * WM_INITDIALOG and ticks them from the game options. It writes the ticks back only on Apply, so
 * Cancel leaves every option as it was. Once the dialog returns, the setup is undone in reverse
 * order: bars hidden, the earlier screen restored, the display resumed.
 */
#include "game/screens/options/options_dialog.h"

#include "game/screens/options/game_options.h"
#include "game/services/app_state.h"
#include "game/services/screen_table.h"
#include "game/services/text_entry.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/trace.h"

namespace {

// Task bar and start icon shown, input-panel button hidden, under the dialog.
constexpr ce::DWORD kShowShellBars = 0x19;

// The "Option" box is laid out in dialog units of its 10-point font: a unit
// is a quarter of the font's average width across and an eighth of its
// height down.
constexpr int kBaseWidth = 6;
constexpr int kBaseHeight = 12;
// Worked example: Apply's x of 61 units gives 61 * 6 / 4 = 91 pixels (integer division drops the
// half), and its y of 146 gives 146 * 12 / 8 = 219.
constexpr int UnitsX(int units) { return units * kBaseWidth / 4; }
constexpr int UnitsY(int units) { return units * kBaseHeight / 8; }

// One child control, positioned in dialog units that CreateControls converts to pixels.
struct OptionControl {
  const ce::WCHAR* className;
  const ce::WCHAR* text;
  ce::DWORD style;
  int x, y, cx, cy;  // dialog units
  int id;
};

// The check-box ids are the ones the procedure ticks and reads. IDOK and IDCANCEL send the two
// buttons into the Apply and Cancel branches.
constexpr OptionControl kControls[] = {
    {u"BUTTON", u"Sound", ce::BS_AUTOCHECKBOX | ce::WS_TABSTOP, 5, 6, 80, 10, kOptionSoundBox},
    {u"BUTTON", u"Swing Help", ce::BS_AUTOCHECKBOX | ce::WS_TABSTOP, 5, 19, 80, 10, kOptionSwingHelpBox},
    {u"BUTTON", u"Pick up at par + 5", ce::BS_AUTOCHECKBOX | ce::WS_TABSTOP, 5, 32, 100, 10, kOptionPickUpBox},
    {u"BUTTON", u"Apply", ce::BS_DEFPUSHBUTTON | ce::WS_TABSTOP, 61, 146, 35, 13, ce::IDOK},
    {u"BUTTON", u"Cancel", ce::BS_PUSHBUTTON | ce::WS_TABSTOP, 98, 146, 35, 13, ce::IDCANCEL},
};

// Every control is created here because the template in RunOptionsDialog carries none.
void CreateControls(ce::HWND dialog) {
  for (const OptionControl& c : kControls)
    ce::CreateWindowExW(0, c.className, c.text, ce::WS_CHILD | ce::WS_VISIBLE | c.style, UnitsX(c.x), UnitsY(c.y),
                        UnitsX(c.cx), UnitsY(c.cy), dialog, reinterpret_cast<ce::HMENU>(intptr_t(c.id)), App.instance,
                        nullptr);
}

void Tick(ce::HWND dialog, int id, bool ticked) {
  ce::CheckDlgButton(dialog, id, ticked ? ce::BST_CHECKED : ce::BST_UNCHECKED);
}

// Only BST_CHECKED counts as ticked; any other state reads as false.
bool Ticked(ce::HWND dialog, int id) { return ce::IsDlgButtonChecked(dialog, id) == ce::BST_CHECKED; }

}  // namespace

ce::INT_PTR OptionsDialogProc(ce::HWND dialog, ce::UINT message, ce::WPARAM wParam, ce::LPARAM) {
  switch (message) {
    case ce::WM_INITDIALOG: {
      // The dialog is sized full screen before its controls are created at their fixed unit
      // positions.
      ce::SHINITDLGINFO info{ce::SHIDIM_FLAGS, dialog, ce::SHIDIF_SIZEDLGFULLSCREEN};
      ce::SHInitDialog(&info);
      CreateControls(dialog);
      Tick(dialog, kOptionSoundBox, !SoundIsOff());
      Tick(dialog, kOptionSwingHelpBox, !SwingHelpIsOff());
      Tick(dialog, kOptionPickUpBox, PickUpIsOn());
      // Returning 1 from WM_INITDIALOG lets the system give focus to the first tab-stop control.
      return 1;
    }
    case ce::WM_COMMAND: {
      const int id = ce::LOWORD(wParam);
      if (id == ce::IDOK) {
        // Sound and swing help are stored as "off" switches, so their ticks are inverted; pick-up
        // is stored as ticked.
        SetSoundOff(!Ticked(dialog, kOptionSoundBox));
        SetSwingHelpOff(!Ticked(dialog, kOptionSwingHelpBox));
        SetPickUp(Ticked(dialog, kOptionPickUpBox));
        ce::EndDialog(dialog, ce::IDOK);
        return 1;
      }
      if (id == ce::IDCANCEL) {
        ce::EndDialog(dialog, ce::IDCANCEL);
        return 1;
      }
      // Other commands, such as clicks on the auto check boxes (which toggle themselves), return 0
      // and get default handling.
      return 0;
    }
    default:
      return 0;
  }
}

void RunOptionsDialog() {
  // The direct display is suspended first and resumed last, bracketing all of the dialog's
  // platform drawing.
  ce::GXSuspend();
  SwitchScreen(kScreenDialog, kSwitchPush);
  ce::SHFullScreen(App.mainWindow, kShowShellBars);
  // Invalidating with erase makes the pushed dialog screen repaint its backdrop before the dialog
  // appears.
  ce::InvalidateRect(App.mainWindow, nullptr, true);
  ce::UpdateWindow(App.mainWindow);

  // 149 x 174 units is 223 x 261 pixels, though SHInitDialog then resizes the box to full screen.
  const ce::DLGTEMPLATE_CE box{u"Option", ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, UnitsX(149), UnitsY(174)};
  const ce::INT_PTR answer = ce::DialogBoxIndirectParamW(App.instance, &box, App.mainWindow, OptionsDialogProc, 0);
  // Reads the options after the dialog closes, so on Cancel it logs the unchanged values.
  ce::Trace("options %s: sound %s, swing help %s, pick up %s", answer == ce::IDOK ? "applied" : "cancelled",
            SoundIsOff() ? "off" : "on", SwingHelpIsOff() ? "off" : "on", PickUpIsOn() ? "on" : "off");

  ce::SHFullScreen(App.mainWindow, kHideShellBars);
  SwitchScreen(kReturnScreen, kSwitchPush);
  ce::GXResume();
}
