#include "desktop/setup/install_button.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "desktop/setup/companion_autostart.h"
#include "desktop/setup/setup_texts.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace tallyo_setup {

namespace {

constexpr size_t kHandheldPasswordChars = 19;
constexpr char16_t kLastLatin1 = 0xFF;
constexpr unsigned kSettleMs = 2000;

void Pause(unsigned milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void Say(ce::HWND owner, const char16_t* text, const char16_t* caption = kCaption,
         ce::UINT type = ce::MB_OK | ce::MB_ICONEXCLAMATION) {
  ce::MessageBoxW(owner, text, caption, type);
}

// The handheld and the score server know the account in Latin-1, one byte
// a character: anything beyond it would be checked and stored as another
// account than the one typed.
bool FitsHandheldCharacters(const std::u16string& text) {
  return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= kLastLatin1; });
}

// What the typed account lacks, or null when it can go to the handheld as it is.
const char16_t* AccountProblem(const std::u16string& user, const std::u16string& password) {
  if (user.empty()) return kNoUserName;
  if (password.empty()) return kNoPassword;
  if (!FitsHandheldCharacters(user)) return kUserNameNotLatin1;
  if (!FitsHandheldCharacters(password)) return kPasswordNotLatin1;
  if (user.find(u'+') != std::u16string::npos) return kPlusInUserName;
  if (password.size() > kHandheldPasswordChars) return kPasswordTooLong;
  if (user.size() + 1 + password.size() > kAccountTextChars) return kUserNameTooLong;
  return nullptr;
}

const char16_t* HandheldMessage(HandheldResult result) {
  switch (result) {
    case HandheldResult::kInitFailed:
      return kRapiInitFailed;
    case HandheldResult::kTimedOut:
      return kRapiTimedOut;
    case HandheldResult::kRefused:
      return kRapiRefused;
    case HandheldResult::kInvokeFailed:
      return kCannotUpdate;
    case HandheldResult::kStored:
      break;
  }
  return nullptr;
}

}  // namespace

InstallSteps RealInstallSteps() {
  InstallSteps steps;
  steps.post = PostThroughInternet;
  steps.register_companion = RegisterCompanion;
  steps.put_account = PutAccountOnHandheld;
  steps.pause = Pause;
  return steps;
}

InstallEnd PressInstall(ce::HWND owner, const SetupConfig& config, const std::u16string& user,
                        const std::u16string& password, const InstallSteps& steps) {
  if (const char16_t* problem = AccountProblem(user, password)) {
    Say(owner, problem);
    return InstallEnd::kStay;
  }
  AccountCheck check = CheckAccount(CheckUserUrl(config), ce::WideToAnsi(user), ce::WideToAnsi(password), steps.post);
  switch (check.result) {
    case CheckResult::kNoAnswer:
      Say(owner, kNoServer);
      return InstallEnd::kStay;
    case CheckResult::kRefused:
      Say(owner, ce::AnsiToWide(check.message).c_str());  // the server writes Latin-1 too
      return InstallEnd::kStay;
    case CheckResult::kOther:
      return InstallEnd::kStay;
    case CheckResult::kAccepted:
      break;
  }
  // Written before the handheld is contacted, so the companion starts on the
  // next connection even when no handheld is there now.
  steps.register_companion();
  HandheldResult result = steps.put_account(user, password);
  if (const char16_t* failure = HandheldMessage(result)) {
    Say(owner, failure);
    return InstallEnd::kClose;
  }
  steps.pause(kSettleMs);
  Say(owner, kCompleted, kCompletedCaption, ce::MB_OK);
  return InstallEnd::kClose;
}

}  // namespace tallyo_setup
