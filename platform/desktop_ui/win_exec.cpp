/*
 * Runs a command line as a child process without waiting for it, and reports the outcome as a
 * WinExec-style number. Words splits the line into arguments, and Locate turns the first word into
 * a path on this machine. Locate also checks that the path exists, is a regular file and is
 * executable. Only then does WinExec spawn the program with the current environment and hand the
 * child to a detached thread that reaps it.
 */
#include "platform/desktop_ui/win_exec.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"

extern char** environ;

namespace deskui {

namespace {

// kStarted is the only success code; every other value is returned before anything is spawned.
constexpr ce::UINT kStarted = 33;
constexpr ce::UINT kNoProcess = 0;
constexpr ce::UINT kFileNotFound = 2;
constexpr ce::UINT kPathNotFound = 3;
constexpr ce::UINT kBadFormat = 11;

// Words of a command line; double quotes group spaces into one word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  // `any` marks that a word has begun, so an empty quoted pair still yields an empty word: `a ""
  // b` gives three words.
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word.push_back(c);
      any = true;
    }
  }
  if (any) words.push_back(word);
  return words;
}

bool IsFile(const std::string& path, struct stat* st) { return ::stat(path.c_str(), st) == 0; }

ce::UINT Locate(const std::string& program, std::string* host) {
  struct stat st {};
  if (program.empty()) return kFileNotFound;
  if (program[0] == '\\') {
    if (!desk::DesktopHostPath(ce::AnsiToWide(program).c_str(), host)) return kPathNotFound;
  } else if (program.find('/') != std::string::npos) {
    *host = program;
  } else {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    // One pass over the PATH's folders.
    while (start <= dirs.size()) {
      size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      std::string candidate = dirs.substr(start, end - start) + "/" + program;
      if (IsFile(candidate, &st) && S_ISREG(st.st_mode)) {
        *host = candidate;
        break;
      }
      start = end + 1;
    }
    // This relies on `host` arriving empty, as WinExec passes it.
    if (host->empty()) return kFileNotFound;
  }
  if (!IsFile(*host, &st)) {
    // The folder keeps its trailing '/'. With no '/' at all, rfind gives npos, the +1 wraps to 0
    // and the folder is empty, so the result is file-not-found. An existing folder also gives
    // file-not-found, and a missing one gives path-not-found.
    std::string folder = host->substr(0, host->rfind('/') + 1);
    return folder.empty() || IsFile(folder, &st) ? kFileNotFound : kPathNotFound;
  }
  if (!S_ISREG(st.st_mode) || ::access(host->c_str(), X_OK) != 0) return kBadFormat;
  return kStarted;
}

}  // namespace

ce::UINT WinExec(ce::LPCSTR commandLine, ce::UINT) {
  std::vector<std::string> words = Words(commandLine ? commandLine : "");
  std::string host;
  ce::UINT found = Locate(words.empty() ? std::string() : words[0], &host);
  if (found != kStarted) {
    ce::Trace("exec \"%s\" -> %u", commandLine ? commandLine : "", found);
    return found;
  }
  std::vector<char*> argv;
  // argv points into the strings in `words`, which stay alive until posix_spawn returns.
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (::posix_spawn(&pid, host.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return kNoProcess;
  // Nobody waits for the program; this thread only collects its exit.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  ce::Trace("exec \"%s\" started", commandLine);
  return kStarted;
}

}  // namespace deskui
