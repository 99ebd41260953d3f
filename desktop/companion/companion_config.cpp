/*
 * Reads the score-server and file-area addresses from the desktop registry and keeps each default
 * that is absent. Decides which URLs the relay may fetch by comparing their host and port with the
 * configured score server.
 */
#include "desktop/companion/companion_config.h"

#include "common/http/url_target.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"

namespace tallyo_pc {

namespace {
bool ReadString(ce::HKEY key, const char16_t* name, std::string* out) {
  char16_t data[512] = {};
  // Two bytes are held back from the query so the zero-filled buffer always ends in a terminator;
  // an empty value counts as absent.
  ce::DWORD type = 0, size = sizeof data - 2;
  if (ce::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<ce::BYTE*>(data), &size) != 0 ||
      type != ce::REG_SZ || !data[0])
    return false;
  *out = ce::WideToUtf8(data);
  return true;
}
}  // namespace

CompanionConfig ReadCompanionConfig() {
  CompanionConfig config;
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_READ, &key) == 0) {
    ReadString(key, u"ScoreServer", &config.scoreServer);
    ReadString(key, u"FtpServer", &config.ftpServer);
    ce::RegCloseKey(key);
  }
  return config;
}

bool RelayAllowed(const CompanionConfig& config, const std::string& url) {
  http::UrlTarget want, got;
  if (!http::SplitUrl(config.scoreServer, &want) || !http::SplitUrl(url, &got)) return false;
  // The library's own URL handling drops the first seven characters when
  // "://" appears; a URL that is not plain http:// would be read otherwise.
  if (url.find("://") != std::string::npos && url.rfind("http://", 0) != 0) return false;
  std::string a = want.host, b = got.host;
  for (auto& c : a) c = char(std::tolower(c));
  for (auto& c : b) c = char(std::tolower(c));
  return !a.empty() && a == b && want.port == got.port;
}

}  // namespace tallyo_pc
