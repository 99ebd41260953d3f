#include "desktop/setup/companion_autostart.h"

#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"

namespace tallyo_setup {

const char16_t kAutoStartKey[] = u"SOFTWARE\\Microsoft\\Windows CE Services\\AutoStartOnConnect";
const char16_t kAutoStartValue[] = u"Tallyo";

std::u16string CompanionPath() {
  char16_t folder[260] = {};
  ce::DWORD length = desk::GetSystemDirectoryW(folder, 260);
  std::u16string path(folder, length < 260 ? length : 0);
  return path + u"\\TallyoPC.exe";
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
