/*
 * Defines the UTF-16 texts that the installer helper's dialogs and message boxes show: captions,
 * the cancel label and error messages.
 */
#include "desktop/installhelper/installer_texts.h"

namespace lodestep {

const char16_t kConnectCaption[] = u"Trying To Connect Mobile Device...";
const char16_t kPrepareText[] = u"Check and prepare device ...Wait.";
const char16_t kCancelText[] = u"Cancel";
const char16_t kErrorCaption[] = u"Error";
const char16_t kNoMemory[] = u"Memory is not enough. close other application.";
const char16_t kServicesNotFound[] = u"Windows CE Services not found";

}  // namespace lodestep
