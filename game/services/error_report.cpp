/*
 * Shows errors in message boxes. Narrow texts are widened one byte per character, and ReportError
 * formats its text before handing it to ShowError. ShowExceptionBox shows a wide text as it is.
 */
#include "game/services/error_report.h"

#include <cstdarg>
#include <string>

#include "game/services/app_state.h"
#include "game/services/format_message.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/window/window.h"

namespace {

// Narrow texts of the game are in the ANSI code page.
std::u16string Widen(const char* text, size_t limit) {
  std::u16string wide;
  if (text == nullptr) return wide;
  // Each byte becomes the code unit of the same value, so 0xE9 becomes 233. Copying stops at the
  // terminator or after limit characters, whichever comes first.
  for (size_t i = 0; text[i] != '\0' && i < limit; ++i)
    wide.push_back(static_cast<char16_t>(static_cast<unsigned char>(text[i])));
  return wide;
}

}  // namespace

void ShowError(const char* message, const char* title) {
  // Without an owner a separate notice box comes first, and then the error box appears with no
  // owner.
  if (App.errorOwner == nullptr) ce::MessageBoxW(nullptr, u"ErrorHWND is NULL", u"Message", ce::MB_OK);
  std::u16string wideMessage = Widen(message, kErrorMessageChars);
  // size_t(-1) leaves the terminator as the only limit on the title.
  std::u16string wideTitle = Widen(title, static_cast<size_t>(-1));
  ce::MessageBoxW(App.errorOwner, wideMessage.c_str(), wideTitle.c_str(), ce::MB_OK);
}

void ReportError(const char* format, ...) {
  char text[kReportBytes];
  va_list args;
  va_start(args, format);
  FormatMessageTextV(text, sizeof text, format, args);
  va_end(args);
  ShowError(text, "Message");
}

int ShowExceptionBox(const ce::WCHAR* message) {
  int answer = ce::MessageBoxW(nullptr, message, u"Exception Error", ce::MB_ABORTRETRYIGNORE);
  if (answer == ce::IDABORT) ce::PostQuitMessage(0);
  return answer;
}
