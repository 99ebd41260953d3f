// The companion's update check: itself and the handheld's score library
// against the score server's FTP area. Results: 0 nothing to update, 1
// updated, -1 no handheld, -2 no library on the handheld, -3 no processor
// value, -4 an unlisted processor, -5 / -6 the program / library missing
// on the server (or the server unreachable), -7 / -8 a download of the
// program / library failed, -9 the library could not be put on the handheld.
#pragma once

#include <string>

#include "desktop/companion/companion_config.h"

namespace tallyo_pc {

// What the check shows; the program passes the dialogs, tests record.
struct UpdateUi {
  void (*showProgress)(void* self, const char16_t* caption, const char16_t* text);
  void (*hideProgress)(void* self);
  void (*message)(void* self, const char16_t* text);
  void* self;
};

// The program's two names in its folder (desktop paths).
struct ProgramCopies {
  std::u16string running;
  std::u16string other;
};
// From the module path: "_" just before "TALLYOPC.EXE" means the running
// copy is "_TallyoPC.exe".
ProgramCopies CopiesOf(const std::u16string& modulePath);

// A result of UpdateCheck in words, for the program's output and trace.
const char* UpdateOutcome(int result);

int UpdateCheck(const CompanionConfig& config, const std::u16string& modulePath, const UpdateUi& ui);

}  // namespace tallyo_pc
