/*
 * Builds the guide page address from the desktop registry's WebSite value. It keeps the default
 * when the key or value is missing, is not a string or is empty, and strips trailing slashes so
 * exactly one joins the path.
 */
#include "desktop/installhelper/guide_page.h"

#include "platform/ce/registry.h"

namespace lodestep {

std::u16string GuidePageUrl() {
  std::u16string site = u"http://127.0.0.1:8080";
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\Orvane Teeline2", 0, ce::KEY_READ, &key) ==
      ce::ERROR_SUCCESS) {
    char16_t value[512] = {};
    // One char16_t is held back, so the zeroed last unit always ends the string read.
    ce::DWORD type = 0, size = sizeof value - sizeof(char16_t);
    if (ce::RegQueryValueExW(key, u"WebSite", nullptr, &type, reinterpret_cast<ce::BYTE*>(value), &size) ==
            ce::ERROR_SUCCESS &&
        type == ce::REG_SZ && value[0])
      site = value;
    ce::RegCloseKey(key);
  }
  while (!site.empty() && site.back() == u'/') site.pop_back();
  return site + u"/teelineinstall/step1.html";
}

}  // namespace lodestep
