// The account setup's one dialog: its controls, laid out in dialog units of
// an 8-point Tahoma, and its buttons' handling.
#pragma once

#include "desktop/setup/install_button.h"
#include "platform/desktop_ui/form.h"

namespace tallyo_setup {

deskui::FormSpec SetupDialogSpec();

// Runs the dialog; returns 1 when the account was installed (or the
// handheld step failed after the check), 2 when it was cancelled.
int RunSetupDialog(const SetupConfig& config, const InstallSteps& steps);

}  // namespace tallyo_setup
