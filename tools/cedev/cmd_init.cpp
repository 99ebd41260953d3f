// `cedev init`: installs what the build has made so far onto a device, as
// the game's installer would.
#include <cstdio>
#include <filesystem>
#include "platform/ce/device.h"
#include "platform/ce/module.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "tools/cedev/cedev.h"
#include "tools/cedev/install_list.h"

namespace fs = std::filesystem;

namespace cedev {

namespace {
// Copies one host file to a handheld path: ce::HostPath maps the path into the device folder,
// missing parent folders are made and an existing file is overwritten. A folder that cannot be
// made shows up only as the copy failing, because copy_file sets ec afresh. Any copy error is
// printed and the result is false.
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
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kGameKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) != ce::ERROR_SUCCESS)
    return false;
  // InstallDir and VER are always overwritten. The size is in bytes and includes the terminator:
  // kInstallDir has 9 characters, so (9 + 1) * 2 = 20. VER is not written when InstallDir fails,
  // and the key is closed either way.
  std::u16string dir = kInstallDir;
  ce::DWORD version = kVersion;
  bool ok = ce::RegSetValueExW(key, u"InstallDir", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(dir.c_str()),
                               ce::DWORD((dir.size() + 1) * 2)) == ce::ERROR_SUCCESS &&
            ce::RegSetValueExW(key, u"VER", 0, ce::REG_DWORD, reinterpret_cast<const ce::BYTE*>(&version), 4) ==
                ce::ERROR_SUCCESS;
  ce::RegCloseKey(key);
  return ok;
}
// Writes a REG_SZ value. As in SetValues, the byte count includes the two-byte terminator.
bool SetString(ce::HKEY key, const char16_t* name, const std::u16string& value) {
  return ce::RegSetValueExW(key, name, 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(value.c_str()),
                            ce::DWORD((value.size() + 1) * 2)) == ce::ERROR_SUCCESS;
}

// What the score library's installation writes: its folder, automatic
// cradle sync, the news address and the processor. Values already there
// (a user's choice) are kept.
bool SetLibraryValues() {
  ce::HKEY key;
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kLibraryKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) != ce::ERROR_SUCCESS)
    return false;
  // A query with no type, buffer or size only asks whether the value exists.
  auto missing = [key](const char16_t* name) {
    return ce::RegQueryValueExW(key, name, nullptr, nullptr, nullptr, nullptr) != ce::ERROR_SUCCESS;
  };
  ce::DWORD on = 1;
  // Each clause writes its value only when it is absent. The && chain stops at the first write
  // that fails.
  bool ok = (!missing(u"InstDir") || SetString(key, u"InstDir", kLibraryDir)) &&
            (!missing(u"AutoSync") ||
             ce::RegSetValueExW(key, u"AutoSync", 0, ce::REG_DWORD, reinterpret_cast<const ce::BYTE*>(&on), 4) == 0) &&
            (!missing(u"NewsAddress") || SetString(key, u"NewsAddress", kNewsAddress)) &&
            (!missing(u"Processor") || SetString(key, u"Processor", kProcessor));
  ce::RegCloseKey(key);
  std::string host;
  std::error_code ec;
  // The result of create_directories is ignored and is_directory decides, so a folder that already
  // exists counts as success.
  return ok && ce::HostPath(kLibraryDir, &host) && (fs::create_directories(host, ec), fs::is_directory(host, ec));
}

// The installation's last step: the library makes its default database
// through its own export, so a fresh device can take an account.
bool CreateDatabase() {
  // Returns false when the library cannot be loaded or lacks the export, which CmdInit reports as
  // no score library in the build. The library is freed after the one call.
  ce::HMODULE lib = ce::LoadLibraryW(kLibrary);
  if (!lib) return false;
  using Entry = int (*)(uint32_t, const uint8_t*, uint32_t*, uint8_t**, void*);
  auto create = reinterpret_cast<Entry>(ce::GetProcAddressW(lib, u"CreateDefaultDatabase"));
  const uint8_t input[4] = {'+', 0, 0, 0};  // "+" in UTF-16: no account yet
  uint32_t length = 0;
  uint8_t* output = nullptr;
  bool ok = create && create(sizeof input, input, &length, &output, nullptr) == 0;
  ce::FreeLibrary(lib);
  return ok;
}
}  // namespace

int CmdInit(Args& args) {
  // Exit codes are 2 when the device folder is unusable, 1 for registry failures or any failed
  // copy, and 0 otherwise.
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
    // Items that are neither a folder nor a regular file are skipped and not counted. A folder
    // sends each regular file below it to the handheld folder plus its relative path, with '/'
    // turned into '\'. For example, data/fonts/a.fnt goes to \Vareded\fonts\a.fnt.
    if (fs::is_directory(from, ec)) {
      for (auto& e : fs::recursive_directory_iterator(from, ec)) {
        if (!e.is_regular_file()) continue;
        std::u16string rel = Wide(fs::relative(e.path(), from).string().c_str());
        for (auto& c : rel)
          if (c == u'/') c = u'\\';
        (CopyOne(e.path(), to + rel) ? copied : failed)++;
      }
    } else if (fs::is_regular_file(from, ec)) {
      (CopyOne(from, to) ? copied : failed)++;
    }
  }
  if (!SetLibraryValues()) {
    std::fprintf(stderr, "cedev: cannot write the score library's settings\n");
    return 1;
  }
  // A database that was not created only shows in the summary. The exit code depends on failed
  // copies alone.
  bool database = CreateDatabase();
  std::printf("cedev: device %s ready (%d files installed%s)\n", ce::DeviceRoot().c_str(), copied,
              database ? ", score database created" : ", no score library in the build");
  return failed ? 1 : 0;
}

}  // namespace cedev
