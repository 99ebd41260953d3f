/*
 * Builds the account setup dialog from a table of controls and runs it until a button closes it.
 * At converts each control's dialog-unit box to pixels, and SetupDialogSpec uses it to lay out the
 * intro text, the two account fields and three buttons. RunSetupDialog passes that spec to RunForm
 * with a callback that acts only on command events. Install hands the typed username and password
 * to PressInstall. Create Account opens the sign-up page, and Cancel ends the form.
 */
#include "desktop/setup/setup_dialog.h"

#include "desktop/setup/setup_texts.h"
#include "platform/ce/text.h"
#include "platform/desktop/shell.h"

namespace tallyo_setup {

namespace {

using deskui::ControlKind;
using deskui::ControlSpec;

// Dialog units of an 8-point Tahoma: a quarter of the average character
// width across, an eighth of the character height down.
constexpr double kDluX = 1.5;
constexpr double kDluY = 1.625;

// Each coordinate is scaled, then truncated toward zero. For example, x = 7 gives 10 pixels
// (10.5), and y = 7 gives 11 (11.375).
ControlSpec At(ControlKind kind, int id, int x, int y, int w, int h, const char16_t* text = u"") {
  return ControlSpec{kind,
                     id,
                     static_cast<int>(x * kDluX),
                     static_cast<int>(y * kDluY),
                     static_cast<int>(w * kDluX),
                     static_cast<int>(h * kDluY),
                     text};
}

void OpenSignUpPage(const SetupConfig& config) {
  // SignUpUrl yields UTF-8, which is widened for ShellExecuteW. The local string keeps the passed
  // pointer alive through the call, and the shell's result is not checked.
  std::u16string url = ce::Utf8ToWide(SignUpUrl(config));
  desk::ShellExecuteW(nullptr, u"open", url.c_str(), nullptr, nullptr, desk::SW_SHOWNORMAL);
}

}  // namespace

deskui::FormSpec SetupDialogSpec() {
  deskui::FormSpec spec;
  spec.caption = kCaption;
  // Same truncation as At: 269 × 1.5 = 403.5 gives 403 pixels wide, and 182 × 1.625 = 295.75 gives
  // 295 high.
  spec.width = static_cast<int>(269 * kDluX);
  spec.height = static_cast<int>(182 * kDluY);
  spec.controls = {
      At(ControlKind::kReadOnlyText, kIntroductionId, 7, 7, 255, 98, kIntroduction),
      At(ControlKind::kGroup, -1, 7, 110, 255, 46, u"Account Information"),
      At(ControlKind::kLabel, -1, 16, 124, 42, 10, u"Username:"),
      At(ControlKind::kEdit, kUserNameId, 60, 121, 100, 13),
      At(ControlKind::kLabel, -1, 16, 140, 42, 10, u"Password:"),
      At(ControlKind::kPasswordEdit, kPasswordId, 60, 137, 100, 13),
      At(ControlKind::kButton, kCreateAccountId, 175, 128, 78, 15, u"Create Account"),
      At(ControlKind::kDefaultButton, kInstallId, 148, 162, 55, 15, u"Install"),
      At(ControlKind::kButton, kCancelId, 207, 162, 55, 15, u"Cancel"),
  };
  return spec;
}

int RunSetupDialog(const SetupConfig& config, const InstallSteps& steps) {
  // The callback holds config and steps by reference, which is sound because RunForm only calls it
  // before it returns.
  return deskui::RunForm(SetupDialogSpec(), [&](deskui::Form* form, const deskui::FormEvent& event) {
    if (event.kind != deskui::FormEventKind::kCommand) return;
    switch (event.id) {
      case kInstallId: {
        std::u16string user = deskui::GetControlText(form, kUserNameId);
        std::u16string password = deskui::GetControlText(form, kPasswordId);
        // Any other result leaves the form open, so the user can correct the fields and press
        // Install again.
        if (PressInstall(nullptr, config, user, password, steps) == InstallEnd::kClose)
          deskui::EndForm(form, kInstallId);
        break;
      }
      case kCreateAccountId:
        OpenSignUpPage(config);
        break;
      case kCancelId:
        // The form ends with 2 here, and with 1 on a successful Install; these are the values
        // RunSetupDialog returns.
        deskui::EndForm(form, kCancelId);
        break;
      default:
        break;
    }
  });
}

}  // namespace tallyo_setup
