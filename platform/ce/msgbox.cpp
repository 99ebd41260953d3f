/*
 * Routes message boxes to a handler that may be swapped at any time, which is why the pointer is
 * atomic. With no handler installed, the box is printed to stderr and answered with its first
 * button. Either way, the caption, text and answer name are traced as UTF-8.
 */
#include "platform/ce/msgbox.h"

#include <atomic>
#include <cstdio>

#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace ce {

namespace {
std::atomic<MessageBoxHandler> g_handler{nullptr};
}

int FirstButton(UINT type) {
  // Icon and flag bits are masked off, so MB_YESNO|MB_ICONQUESTION (0x24) masks to 0x4 and answers
  // IDYES.
  switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
      return IDABORT;
    case MB_YESNO:
    case MB_YESNOCANCEL:
      return IDYES;
    case MB_RETRYCANCEL:
      return IDRETRY;
    default:
      return IDOK;
  }
}

const char* AnswerName(int id) {
  switch (id) {
    case IDOK:
      return "ok";
    case IDCANCEL:
      return "cancel";
    case IDABORT:
      return "abort";
    case IDRETRY:
      return "retry";
    case IDIGNORE:
      return "ignore";
    case IDYES:
      return "yes";
    case IDNO:
      return "no";
    default:
      return "none";
  }
}

int MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  std::string t = WideToUtf8(text ? text : u"");
  std::string c = WideToUtf8(caption ? caption : u"");
  int answer;
  if (MessageBoxHandler h = g_handler.load()) {
    answer = h(owner, text, caption, type);
  } else {
    std::fprintf(stderr, "[%s] %s\n", c.c_str(), t.c_str());
    answer = FirstButton(type);
  }
  Trace("msgbox \"%s\" \"%s\" -> %s", c.c_str(), t.c_str(), AnswerName(answer));
  return answer;
}

void SetMessageBoxHandler(MessageBoxHandler handler) { g_handler.store(handler); }

}  // namespace ce
