#include "desktop/setup/companion_autostart.h"

#include "platform/ce/file.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"

namespace tallyo_setup {

const char16_t kAutoStartKey[] = u"SOFTWARE\\Microsoft\\Windows CE Services\\AutoStartOnConnect";
const char16_t kAutoStartValue[] = u"Tallyo";

namespace {

bool LastWrite(const std::u16string& path, ce::FILETIME* time) {
  ce::WIN32_FIND_DATAW found{};
  ce::HANDLE h = ce::FindFirstFileW(path.c_str(), &found);
  if (h == ce::INVALID_HANDLE_VALUE) return false;
  ce::FindClose(h);
  *time = found.ftLastWriteTime;
  return true;
}

uint64_t Ticks(const ce::FILETIME& t) { return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }

}  // namespace

std::u16string CompanionPath() {
  char16_t buffer[260] = {};
  ce::DWORD length = desk::GetSystemDirectoryW(buffer, 260);
  std::u16string folder(buffer, length < 260 ? length : 0);
  // The companion updates itself into its other name, "_TallyoPC.exe", and
  // the next connection removes the copy it replaced: the copy to start is
  // the newer of those present (the update dates its download with the
  // server's time), the plain name when neither is there yet.
  std::u16string plain = folder + u"\\TallyoPC.exe", updated = folder + u"\\_TallyoPC.exe";
  ce::FILETIME plainTime{}, updatedTime{};
  bool hasPlain = LastWrite(plain, &plainTime);
  if (LastWrite(updated, &updatedTime) && (!hasPlain || Ticks(updatedTime) > Ticks(plainTime))) return updated;
  return plain;
}

bool RegisterCompanion() {
  ce::HKEY key = nullptr;
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kAutoStartKey, 0, nullptr, ce::REG_OPTION_NON_VOLATILE,
                          ce::KEY_ALL_ACCESS, nullptr, &key, nullptr) != ce::ERROR_SUCCESS)
    return false;
  std::u16string path = CompanionPath();
  ce::LONG rc = ce::RegSetValueExW(key, kAutoStartValue, 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(path.c_str()),
                                   static_cast<ce::DWORD>((path.size() + 1) * sizeof(char16_t)));
  ce::RegCloseKey(key);
  ce::Trace("setup auto-start \"%s\" %s", ce::WideToUtf8(path).c_str(), rc == ce::ERROR_SUCCESS ? "written" : "failed");
  return rc == ce::ERROR_SUCCESS;
}

}  // namespace tallyo_setup
