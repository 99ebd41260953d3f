// TallyoPC: started by the desktop's synchronisation manager whenever the
// handheld is cradled. Keeps itself and the handheld's score library up to
// date, then relays the handheld's score synchronisation. No main window.
#include <cstdio>
#include <string>

#include "desktop/companion/companion_config.h"
#include "desktop/companion/cradle_sync.h"
#include "desktop/companion/update_check.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/internet.h"

namespace {

// Holds the progress dialog between the show and hide callbacks, which receive it as their self
// pointer.
struct Dialogs {
  desk::ModelessDialog* progress = nullptr;
};

void ShowProgress(void* self, const char16_t* caption, const char16_t* text) {
  auto* d = static_cast<Dialogs*>(self);
  d->progress = desk::ShowModelessDialog(caption, text);
}

void HideProgress(void* self) {
  auto* d = static_cast<Dialogs*>(self);
  desk::HideModelessDialog(d->progress);
  d->progress = nullptr;
}

void Message(void*, const char16_t* text) { ce::MessageBoxW(nullptr, text, u"Tallyo", ce::MB_OK); }

}  // namespace

int main() {
  using namespace tallyo_pc;
  // Without the desktop folder nothing else runs and the exit code is 1.
  if (!desk::OpenDesktop(desk::DefaultDesktopRoot())) return 1;
  desk::StartDialogs();
  CompanionConfig config = ReadCompanionConfig();
  char16_t module[1024] = {};
  // The program's own path lets the update check tell which of its two copies is running.
  desk::GetModuleFileNameW(nullptr, module, 1024);
  Dialogs dialogs;
  UpdateUi ui{ShowProgress, HideProgress, Message, &dialogs};
  int update = UpdateCheck(config, module, ui);
  // The connection failure text is fetched only for negative results, which are the failures.
  std::string why = update < 0 ? desk::InternetFailure() : "";
  std::printf("TallyoPC: update check %d: %s%s%s\n", update, UpdateOutcome(update), why.empty() ? "" : ": ",
              why.c_str());
  ce::Trace("tallyopc update %d", update);
  // The relay runs only when the update check found everything current; after an update or any
  // failure the program stops here and still returns 0.
  if (update != 0) return 0;
  // The sync's failures show only in its printed and traced counts; the exit code stays 0.
  CradleResult sync = CradleSync(config);
  std::printf("TallyoPC: cradle sync: %d requests relayed, %d refused, end status %d%s\n", sync.requests, sync.refused,
              sync.status, sync.ended ? "" : " (no closing message)");
  ce::Trace("tallyopc sync requests=%d refused=%d ended=%d status=%d code=%d", sync.requests, sync.refused,
            sync.ended ? 1 : 0, sync.status, sync.code);
  return 0;
}
