#include "game/records/safefile/set_aside.h"

#include <cstdio>

#include "platform/ce/clock.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace {

// Distinct names for damages within one second; past this the move fails.
constexpr int kMaxSameSecond = 100;

}  // namespace

int SetAsideDamagedFile(const ce::WCHAR* path, std::u16string* aside) {
  ce::SYSTEMTIME now{};
  ce::GetSystemTime(&now);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, ".damaged-%04u%02u%02u-%02u%02u%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  const std::u16string base = std::u16string(path) + ce::Utf8ToWide(stamp);
  std::u16string name = base;
  for (int n = 2; n <= kMaxSameSecond && ce::GetFileAttributesW(name.c_str()) != ce::INVALID_FILE_ATTRIBUTES; ++n)
    name = base + u"-" + ce::Utf8ToWide(std::to_string(n));
  // MoveFileW never moves onto an existing file: nothing is lost if the last
  // name is taken too.
  if (!ce::MoveFileW(path, name.c_str())) {
    ce::Trace("records: %s is damaged and could not be set aside", ce::WideToUtf8(path).c_str());
    return 0;
  }
  ce::Trace("records: %s was damaged, kept as %s", ce::WideToUtf8(path).c_str(), ce::WideToUtf8(name).c_str());
  if (aside != nullptr) *aside = name;
  return 1;
}
