#include "platform/desktop/shell.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/dialogs.h"

extern char** environ;

namespace desk {

intptr_t ShellExecuteW(ce::HWND, ce::LPCWSTR verb, ce::LPCWSTR file, ce::LPCWSTR, ce::LPCWSTR, int) {
  if (!file || !*file) return 2;  // the file was not found
  std::string target = ce::WideToUtf8(file);
  std::string how = verb ? ce::WideToUtf8(verb) : "open";
  if (how != "open") return 31;  // no application for this verb
  ce::Trace("shell-open %s", target.c_str());
  if (!DialogsVisible()) return 42;
  // xdg-open returns at once and leaves the browser running on its own.
  pid_t pid = 0;
  char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(target.c_str()), nullptr};
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return 2;
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();  // reaped, never waited for
  return 42;
}

}  // namespace desk
