/*
 * Appends stamped lines to an events file in the install folder and reads them back as a list of
 * lines. Both routines do nothing when no install folder is known or the file cannot be opened,
 * and reading takes only the first kMaxEventsBytes of the file.
 */
#include "scorelib/store/database_events.h"

#include "platform/ce/clock.h"
#include "platform/ce/file.h"
#include "scorelib/store/library_settings.h"

namespace tallyo {

namespace {

constexpr char16_t kEventsFile[] = u"score-events.txt";
// The file is read whole; older lines beyond this are not shown.
constexpr ce::DWORD kMaxEventsBytes = 64 * 1024;

std::u16string EventsPath() {
  std::u16string folder;
  return InstallFolder(&folder) ? folder + kEventsFile : std::u16string();
}

}  // namespace

void RecordDatabaseEvent(const std::string& text) {
  std::u16string path = EventsPath();
  if (path.empty()) return;
  // OPEN_ALWAYS creates the file on its first use, and a share mode of 0 keeps other openers out
  // while the line is written.
  ce::HANDLE f = ce::CreateFileW(path.c_str(), ce::GENERIC_WRITE, 0, nullptr, ce::OPEN_ALWAYS, 0, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return;
  ce::SYSTEMTIME now{};
  ce::GetSystemTime(&now);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04u-%02u-%02u %02u:%02u:%02u ", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  std::string line = stamp + text + "\n";
  // Seeks to the end so that the new line is appended instead of overwriting the start of an
  // existing file.
  ce::SetFilePointer(f, 0, nullptr, ce::FILE_END);
  ce::DWORD written = 0;
  ce::WriteFile(f, line.data(), ce::DWORD(line.size()), &written, nullptr);
  ce::CloseHandle(f);
}

std::vector<std::string> ReadDatabaseEvents() {
  std::vector<std::string> lines;
  std::u16string path = EventsPath();
  ce::HANDLE f = path.empty() ? ce::INVALID_HANDLE_VALUE
                              : ce::CreateFileW(path.c_str(), ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr,
                                                ce::OPEN_EXISTING, 0, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return lines;
  std::string text(kMaxEventsBytes, '\0');
  ce::DWORD got = 0;
  ce::ReadFile(f, text.data(), kMaxEventsBytes, &got, nullptr);
  ce::CloseHandle(f);
  // Shrinks the buffer to the bytes actually read, so a failed read leaves it empty and yields no
  // lines.
  text.resize(got);
  size_t start = 0;
  // One pass per line of a file of at most kMaxEventsBytes.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Empty lines, such as the one after a final newline, produce no entry.
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace tallyo
