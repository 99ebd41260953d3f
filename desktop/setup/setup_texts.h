// The account setup's dialog ids and the texts it shows.
#pragma once

namespace tallyo_setup {

// These ids are passed to At in setup_dialog.cpp and read back through GetControlText. Each must
// be unique within the dialog.
constexpr int kIntroductionId = 1003;
constexpr int kUserNameId = 1000;
constexpr int kPasswordId = 1001;
constexpr int kCreateAccountId = 1002;
// The values 1 and 2 are also the codes that EndForm gives back, and so what RunSetupDialog
// returns.
constexpr int kInstallId = 1;  // OK
constexpr int kCancelId = 2;

// These are arrays of unknown bound, defined in setup_texts.cpp, so sizeof cannot be used on them
// outside that file.
extern const char16_t kCaption[];
extern const char16_t kIntroduction[];

extern const char16_t kNoUserName[];
extern const char16_t kNoPassword[];
extern const char16_t kPlusInUserName[];
extern const char16_t kPasswordTooLong[];
extern const char16_t kUserNameTooLong[];
extern const char16_t kUserNameNotLatin1[];
extern const char16_t kPasswordNotLatin1[];
extern const char16_t kNoServer[];
extern const char16_t kRapiInitFailed[];
extern const char16_t kRapiTimedOut[];
extern const char16_t kRapiRefused[];
extern const char16_t kCannotUpdate[];
extern const char16_t kCompleted[];
extern const char16_t kCompletedCaption[];

}  // namespace tallyo_setup
