// `cedev init`: installs what the build has made so far onto a device, as
// the game's installer would.
#include <cstdio>
#include <filesystem>
#include "platform/ce/device.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "tools/cedev/cedev.h"
#include "tools/cedev/install_list.h"

namespace fs = std::filesystem;

namespace cedev {

namespace {
bool CopyOne(const fs::path& from, const std::u16string& to) {
  std::string host;
  if (!ce::HostPath(to.c_str(), &host)) return false;
  std::error_code ec;
  fs::create_directories(fs::path(host).parent_path(), ec);
  fs::copy_file(from, host, fs::copy_options::overwrite_existing, ec);
  if (ec) std::fprintf(stderr, "cedev: cannot copy %s: %s\n", from.c_str(), ec.message().c_str());
  return !ec;
}

std::u16string Wide(const char* s) { return ce::Utf8ToWide(s); }

bool SetValues() {
  ce::HKEY key;
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kGameKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                          nullptr, &key, nullptr) != ce::ERROR_SUCCESS)
    return false;
  std::u16string dir = kInstallDir;
  ce::DWORD version = kVersion;
  bool ok = ce::RegSetValueExW(key, u"InstallDir", 0, ce::REG_SZ,
                               reinterpret_cast<const ce::BYTE*>(dir.c_str()),
                               ce::DWORD((dir.size() + 1) * 2)) == ce::ERROR_SUCCESS &&
            ce::RegSetValueExW(key, u"VER", 0, ce::REG_DWORD,
                               reinterpret_cast<const ce::BYTE*>(&version), 4) == ce::ERROR_SUCCESS;
  ce::RegCloseKey(key);
  return ok;
}
}  // namespace

int CmdInit(Args& args) {
  if (!OpenDevice(args.device)) {
    std::fprintf(stderr, "cedev: cannot use the device %s\n", args.device.c_str());
    return 2;
  }
  if (!SetValues()) {
    std::fprintf(stderr, "cedev: cannot write the registry of %s\n", args.device.c_str());
    return 1;
  }
  fs::path build = BuildDir();
  int copied = 0, failed = 0;
  for (auto& item : kInstallFiles) {
    fs::path from = build / item.build;
    std::u16string to = Wide(item.handheld);
    std::error_code ec;
    if (fs::is_directory(from, ec)) {
      for (auto& e : fs::recursive_directory_iterator(from, ec)) {
        if (!e.is_regular_file()) continue;
        std::u16string rel = Wide(fs::relative(e.path(), from).string().c_str());
        for (auto& c : rel) if (c == u'/') c = u'\\';
        (CopyOne(e.path(), to + rel) ? copied : failed)++;
      }
    } else if (fs::is_regular_file(from, ec)) {
      (CopyOne(from, to) ? copied : failed)++;
    }
  }
  std::printf("cedev: device %s ready (%d files installed)\n", ce::DeviceRoot().c_str(), copied);
  return failed ? 1 : 0;
}

}  // namespace cedev
