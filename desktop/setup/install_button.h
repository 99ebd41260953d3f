// What the Install button does: check the typed account with the score
// server, register the companion, put the account on the handheld, and say
// what happened in a message box. The steps it calls are routine slots, so a
// test can replace one of them.
#pragma once

#include <string>

#include "desktop/setup/account_check.h"
#include "desktop/setup/handheld_account.h"
#include "desktop/setup/setup_config.h"
#include "platform/ce/types.h"

namespace tallyo_setup {

struct InstallSteps {
  PostRoutine post = PostThroughInternet;
  bool (*register_companion)() = nullptr;
  HandheldResult (*put_account)(const std::u16string& user, const std::u16string& password) = nullptr;
  void (*pause)(unsigned milliseconds) = nullptr;
};

// The real steps: the internet, the desktop registry, the remote API.
InstallSteps RealInstallSteps();

enum class InstallEnd { kStay, kClose };

InstallEnd PressInstall(ce::HWND owner, const SetupConfig& config, const std::u16string& user,
                        const std::u16string& password, const InstallSteps& steps);

}  // namespace tallyo_setup
