// Reporting errors to the player: an OK box owned by the main window for
// ordinary errors, and an abort/retry/ignore box for load failures.
#pragma once

#include "platform/ce/types.h"

inline constexpr size_t kErrorMessageChars = 99;
inline constexpr size_t kReportBytes = 256;

// Shows message (narrow text, cut to 99 characters) in an OK box titled
// title, owned by App.errorOwner.
void ShowError(const char* message, const char* title);

// Formats with FormatMessageText into 256 bytes and shows it titled "Message".
void ReportError(const char* format, ...);

// An "Exception Error" box with abort, retry and ignore; Abort posts the quit
// message, which ends the program at the main loop. Returns the button chosen.
int ShowExceptionBox(const ce::WCHAR* message);
