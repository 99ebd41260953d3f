// TallyoSetup: registers the user's score-service account on the handheld in
// the cradle and the desktop companion for automatic start. It works on the
// desktop folder of TEEL_DESKTOP (default build/desktop); it has no options.
#include <cstdio>

#include "desktop/setup/setup_dialog.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/desktop/dialogs.h"

int main() {
  std::string root = desk::DefaultDesktopRoot();
  if (!desk::OpenDesktop(root)) {
    std::fprintf(stderr, "TallyoSetup: cannot open the desktop folder %s\n", root.c_str());
    return 1;
  }
  desk::StartDialogs();
  tallyo_setup::RunSetupDialog(tallyo_setup::ReadSetupConfig(), tallyo_setup::RealInstallSteps());
  return 0;
}
