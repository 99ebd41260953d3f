#include "scorelib/store/database_recovery.h"

#include <cstdio>

#include "platform/ce/clock.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"
#include "scorelib/store/database_events.h"

namespace tallyo {

namespace {

// A damaged file larger than this is not searched for the account.
constexpr ce::DWORD kMaxSalvageBytes = 16u << 20;

std::string ReadWhole(const std::u16string& path) {
  ce::HANDLE f =
      ce::CreateFileW(path.c_str(), ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return {};
  ce::DWORD size = ce::GetFileSize(f, nullptr);
  std::string bytes;
  if (size != ce::INVALID_FILE_SIZE && size <= kMaxSalvageBytes) {
    bytes.resize(size);
    ce::DWORD got = 0;
    ce::ReadFile(f, bytes.data(), size, &got, nullptr);
    bytes.resize(got);
  }
  ce::CloseHandle(f);
  return bytes;
}

// A terminated UTF-16 string within `units`, with no control characters.
bool Readable(const char* p, size_t units) {
  for (size_t i = 0; i < units; ++i) {
    char16_t c = char16_t(uint8_t(p[2 * i]) | uint8_t(p[2 * i + 1]) << 8);
    if (c == 0) return true;
    if (c < 0x20) return false;
  }
  return false;
}

}  // namespace

bool SalvageAccount(const std::string& bytes, AccountRecord* account) {
  size_t at = 0;
  // Each pass moves past one occurrence of the key.
  while ((at = bytes.find(kAccountKey, at)) != std::string::npos) {
    size_t value = at + sizeof kAccountKey - 1;
    at = value;
    if (bytes.size() - value < kAccountRecordSize) break;
    const char* p = bytes.data() + value;
    if (!Readable(p, kUserNameBytes / 2) || !Readable(p + kUserNameBytes, kPasswordBytes / 2)) continue;
    AccountRecord found = DecodeAccount(bytes.substr(value, kAccountRecordSize));
    if (found.user.empty() && found.password.empty()) continue;
    *account = found;
    return true;
  }
  return false;
}

bool SetAsideDamaged(const std::u16string& path, AccountRecord* account, bool* hasAccount) {
  *hasAccount = SalvageAccount(ReadWhole(path), account);
  ce::SYSTEMTIME now{};
  ce::GetSystemTime(&now);
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, ".damaged-%04u%02u%02u-%02u%02u%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  std::u16string aside = path + ce::Utf8ToWide(stamp);
  // Two damages within one second get distinct names.
  for (int n = 2; n < 100 && ce::GetFileAttributesW(aside.c_str()) != ce::INVALID_FILE_ATTRIBUTES; ++n)
    aside = path + ce::Utf8ToWide(stamp) + u"-" + ce::Utf8ToWide(std::to_string(n));
  if (!ce::MoveFileW(path.c_str(), aside.c_str())) {
    RecordDatabaseEvent("the score database " + ce::WideToUtf8(path) +
                        " is damaged and could not be set aside; scores cannot be stored");
    return false;
  }
  RecordDatabaseEvent("the score database was damaged: kept as " + ce::WideToUtf8(aside) + ", a fresh one started" +
                      (*hasAccount ? ", the account kept" : ", the account was lost"));
  return true;
}

}  // namespace tallyo
