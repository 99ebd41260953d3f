/*
 * Reads the score server and web site addresses from one desktop registry key, falling back to the
 * default server, and builds the check-user and sign-up page addresses from them.
 */
#include "desktop/setup/setup_config.h"

#include "platform/ce/registry.h"
#include "platform/ce/text.h"

namespace tallyo_setup {

const char kDefaultServer[] = "http://127.0.0.1:8080";

namespace {

std::string ReadAddress(ce::HKEY key, const char16_t* name, const std::string& fallback) {
  char16_t value[512] = {};
  // One unit short of the buffer, so the last char16_t stays zero even when the stored value lacks
  // a terminator.
  ce::DWORD size = sizeof value - sizeof(char16_t);
  ce::DWORD type = 0;
  if (!key ||
      ce::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<ce::BYTE*>(value), &size) != ce::ERROR_SUCCESS ||
      type != ce::REG_SZ)
    return fallback;
  std::string address = ce::WideToUtf8(value);
  // A trailing "/" would double the one every page path starts with.
  while (!address.empty() && address.back() == '/') address.pop_back();
  // A value that is empty, or made only of slashes, also falls back.
  return address.empty() ? fallback : address;
}

}  // namespace

SetupConfig ReadSetupConfig() {
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_READ, &key) !=
      ce::ERROR_SUCCESS)
    key = nullptr;
  SetupConfig config;
  config.server = ReadAddress(key, u"ScoreServer", kDefaultServer);
  // Falls back to the server address already resolved, whether it came from the registry or the
  // default.
  config.web_site = ReadAddress(key, u"WebSite", config.server);
  if (key) ce::RegCloseKey(key);
  return config;
}

std::string CheckUserUrl(const SetupConfig& config) { return config.server + "/checkuser.asp"; }
std::string SignUpUrl(const SetupConfig& config) { return config.web_site + "/product/Flipwell/sign_up.asp"; }

}  // namespace tallyo_setup
