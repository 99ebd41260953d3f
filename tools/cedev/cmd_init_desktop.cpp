// `cedev init-desktop`: installs the desktop side as the game's desktop
// installation and the account setup leave it: TallyoPC in the desktop's
// system folder (with the build's time, so an unchanged build is never an
// update) and registered to start when a handheld is cradled.
#include <cstdio>
#include <filesystem>

#include "platform/ce/registry.h"
#include "platform/desktop/desktop_folder.h"
#include "tools/cedev/cedev.h"

namespace fs = std::filesystem;

namespace cedev {

namespace {
constexpr const char16_t* kAutoStartKey = u"SOFTWARE\\Microsoft\\Windows CE Services\\AutoStartOnConnect";
constexpr const char16_t* kCompanion = u"\\Windows\\TallyoPC.exe";
}  // namespace

int CmdInitDesktop(Args& args) {
  std::string dir = args.desktop.empty() ? desk::DefaultDesktopRoot() : args.desktop;
  if (!desk::OpenDesktop(dir)) {
    std::fprintf(stderr, "cedev: cannot use the desktop %s\n", dir.c_str());
    return 2;
  }
  fs::path from = fs::path(BuildDir()) / "desktop/companion/TallyoPC";
  std::string to;
  std::error_code ec;
  if (!fs::is_regular_file(from, ec) || !desk::DesktopHostPath(kCompanion, &to)) {
    std::fprintf(stderr, "cedev: no TallyoPC in the build at %s\n", BuildDir().c_str());
    return 1;
  }
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  if (!ec) fs::last_write_time(to, fs::last_write_time(from), ec);
  if (ec) {
    std::fprintf(stderr, "cedev: cannot install TallyoPC: %s\n", ec.message().c_str());
    return 1;
  }
  ce::HKEY key = nullptr;
  bool registered =
      ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kAutoStartKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) == ce::ERROR_SUCCESS &&
      ce::RegSetValueExW(key, u"Tallyo", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(kCompanion),
                         ce::DWORD(2 * (std::char_traits<char16_t>::length(kCompanion) + 1))) == ce::ERROR_SUCCESS;
  if (key) ce::RegCloseKey(key);
  if (!registered) {
    std::fprintf(stderr, "cedev: cannot write the desktop registry\n");
    return 1;
  }
  std::printf("cedev: desktop %s ready (TallyoPC starts when a handheld is cradled)\n", desk::DesktopRoot().c_str());
  return 0;
}

}  // namespace cedev
