/*
 * Appends printf-style lines to the file named by TEEL_TRACE, which is read on first use, or to
 * the path SetTraceFile sets, which also stops the environment from being read later. g_lock
 * guards the path and its lazy read, so Path is only called with the lock held. Each line opens
 * the file, appends once and closes it, so no handle stays open between lines.
 */
#include "platform/ce/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace ce {

namespace {

std::mutex g_lock;
bool g_init = false;
std::string g_path;

const std::string& Path() {
  if (!g_init) {
    const char* env = std::getenv("TEEL_TRACE");
    g_path = env ? env : "";
    g_init = true;
  }
  return g_path;
}

}  // namespace

bool TraceEnabled() {
  std::lock_guard<std::mutex> lock(g_lock);
  return !Path().empty();
}

void SetTraceFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_lock);
  g_path = path;
  g_init = true;
}

void Trace(const char* format, ...) {
  std::lock_guard<std::mutex> lock(g_lock);
  if (Path().empty()) return;
  char line[1024];
  va_list ap;
  va_start(ap, format);
  int n = std::vsnprintf(line, sizeof line - 1, format, ap);
  va_end(ap);
  if (n < 0) return;
  // Text longer than 1022 characters is cut to 1022, so the newline still fits inside the
  // 1024-byte buffer.
  size_t len = static_cast<size_t>(n) < sizeof line - 1 ? static_cast<size_t>(n) : sizeof line - 2;
  line[len++] = '\n';
  // One append-mode write per line keeps lines whole across processes.
  int fd = ::open(Path().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return;
  ssize_t w = ::write(fd, line, len);
  (void)w;
  ::close(fd);
}

}  // namespace ce
