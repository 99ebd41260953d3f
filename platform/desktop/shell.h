// The desktop shell's "open" verb: a web address or document opens in the
// desktop's browser (xdg-open) in a window session; headless, it is only
// written to the trace ("shell-open URL").
#pragma once

#include "platform/ce/types.h"

namespace desk {

constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// As the shell call: a result above 32 means success.
intptr_t ShellExecuteW(ce::HWND owner, ce::LPCWSTR verb, ce::LPCWSTR file, ce::LPCWSTR parameters,
                       ce::LPCWSTR directory, int show);

}  // namespace desk
