/*
 * Keeps the desktop root folder of this process and maps paths to and from it. OpenDesktop fixes
 * the root in g_root, points the core's device root at it and makes fs/Windows, fs/Temp and the
 * registry folder; until then DesktopRoot resolves the environment default on each call.
 * GetSystemDirectoryW and GetModuleFileNameW hand out backslash desktop paths, and the cradle file
 * under the root records which device folder is cradled.
 */
#include "platform/desktop/desktop_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/ce/device.h"
#include "platform/ce/text.h"

namespace fs = std::filesystem;

namespace desk {

namespace {
std::string g_root;

// Needs room for the text and its terminator: for "\Windows" (8 characters) a buffer of 8 returns
// 9, the size needed, and copies nothing, while 9 copies and returns 8; a null buffer also returns
// the size needed.
ce::DWORD CopyOut(const std::u16string& s, ce::LPWSTR buffer, ce::DWORD chars) {
  if (!buffer || chars <= s.size()) return ce::DWORD(s.size() + 1);
  ce::StrCopyW(buffer, chars, s.c_str());
  return ce::DWORD(s.size());
}

std::string CradleFile() { return DesktopRoot() + "/cradle"; }
}  // namespace

std::string DefaultDesktopRoot() {
  const char* env = std::getenv("TEEL_DESKTOP");
  return env && *env ? env : "build/desktop";
}

bool OpenDesktop(const std::string& dir) {
  std::error_code ec;
  std::string abs = fs::absolute(dir, ec).lexically_normal().string();
  if (ec) return false;
  while (abs.size() > 1 && abs.back() == '/') abs.pop_back();
  g_root = abs;
  // The core's device root is this process's own computer: the desktop.
  // The handheld is only reached through the remote API.
  ce::SetDeviceRoot(abs);
  setenv("TEEL_DESKTOP", abs.c_str(), 1);
  return ce::MakeHostDirs(abs + "/fs/Windows") && ce::MakeHostDirs(abs + "/fs/Temp") &&
         ce::MakeHostDirs(ce::DeviceRegistryDir());
}

const std::string& DesktopRoot() {
  // Until a program opens its desktop, the default follows the environment.
  static thread_local std::string fallback;
  // Without OpenDesktop the fallback is recomputed from the environment on every call, separately
  // per thread.
  if (!g_root.empty()) return g_root;
  fallback = fs::absolute(DefaultDesktopRoot()).lexically_normal().string();
  return fallback;
}

ce::DWORD GetSystemDirectoryW(ce::LPWSTR buffer, ce::UINT chars) { return CopyOut(u"\\Windows", buffer, chars); }

ce::DWORD GetModuleFileNameW(ce::HMODULE, ce::LPWSTR buffer, ce::DWORD chars) {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !buffer || chars == 0) return 0;
  std::string host = self.string();
  std::string top = DesktopRoot() + "/fs/";
  std::u16string path;
  // Under <root>/fs/ the host path becomes a backslash desktop path: with root /d, the program
  // /d/fs/Windows/a.exe gives \Windows\a.exe.
  if (host.rfind(top, 0) == 0) {
    path = u"\\" + ce::Utf8ToWide(host.substr(top.size()));
    for (auto& c : path)
      if (c == u'/') c = u'\\';
  } else {
    path = ce::Utf8ToWide(host);
  }
  ce::StrCopyW(buffer, chars, path.c_str());
  // The returned length never exceeds chars - 1.
  return ce::DWORD(std::min<size_t>(path.size(), chars - 1));
}

bool DesktopHostPath(ce::LPCWSTR path, std::string* host) { return ce::HostPath(path, host); }

std::string CradledDevice() {
  // A missing file leaves line empty, which means no handheld is cradled.
  std::ifstream in(CradleFile());
  std::string line;
  std::getline(in, line);
  return line;
}

bool SetCradledDevice(const std::string& deviceRoot) {
  std::error_code ec;
  if (deviceRoot.empty()) {
    fs::remove(CradleFile(), ec);
    return !ec;
  }
  ce::MakeHostDirs(DesktopRoot());
  // Written to a .new file and renamed over the old one, so a reader sees the old or the new
  // folder name whole; an empty deviceRoot removes the file instead.
  std::string tmp = CradleFile() + ".new";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << fs::absolute(deviceRoot, ec).lexically_normal().string() << "\n";
    if (!out) return false;
  }
  fs::rename(tmp, CradleFile(), ec);
  return !ec;
}

}  // namespace desk
