/*
 * Maps the emulated handheld onto a host folder. The root is decided once, lazily and under a
 * mutex, from the environment, and SetDeviceRoot can replace it. HostPath splits a handheld path
 * into components, drops empty and "." ones, refuses "..", and finds each component below
 * <root>/fs. When the exact name is missing, it scans the directory case-insensitively.
 * MakeHostDirs creates folders one path prefix at a time.
 */
#include "platform/ce/device.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "platform/ce/text.h"

namespace ce {

namespace {

std::mutex g_rootLock;
std::string g_root;
bool g_rootSet = false;

bool Exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// Finds the entry of dir whose name equals name ignoring case, so that the
// handheld's case-insensitive look-ups work on a case-sensitive host.
bool FindFolded(const std::string& dir, const std::u16string& name, std::string* found) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  bool ok = false;
  while (dirent* e = ::readdir(d)) {
    std::u16string w = Utf8ToWide(e->d_name);
    if (StrCmpIW(w.c_str(), name.c_str()) == 0) {
      *found = e->d_name;
      ok = true;
      break;
    }
  }
  ::closedir(d);
  return ok;
}

}  // namespace

const std::string& DeviceRoot() {
  std::lock_guard<std::mutex> lock(g_rootLock);
  if (!g_rootSet) {
    const char* env = std::getenv("TEEL_DEVICE");
    // An unset or empty TEEL_DEVICE gives the default.
    g_root = env && *env ? env : "build/device";
    g_rootSet = true;
  }
  return g_root;
}

void SetDeviceRoot(const std::string& root) {
  std::lock_guard<std::mutex> lock(g_rootLock);
  g_root = root;
  g_rootSet = true;
  ::setenv("TEEL_DEVICE", root.c_str(), 1);
}

std::string DeviceRegistryDir() { return DeviceRoot() + "/registry"; }
std::string DeviceLocksDir() { return DeviceRoot() + "/locks"; }

bool MakeHostDirs(const std::string& path) {
  if (path.empty()) return false;
  std::string cur;
  size_t i = 0;
  // For "a/b/c" the prefixes are "a", "a/b" and "a/b/c". A leading "/" gives an empty prefix,
  // which is skipped.
  while (i <= path.size()) {
    size_t j = path.find('/', i);
    if (j == std::string::npos) j = path.size();
    cur = path.substr(0, j);
    // EEXIST counts as success, since the folder may appear between the check and mkdir.
    if (!cur.empty() && !Exists(cur) && ::mkdir(cur.c_str(), 0777) != 0 && errno != EEXIST) return false;
    i = j + 1;
  }
  return Exists(path);
}

bool HostPath(LPCWSTR handheld, std::string* host) {
  if (!handheld || !host) return false;
  std::vector<std::u16string> parts;
  std::u16string cur;
  for (const char16_t* p = handheld;; ++p) {
    // Both separators split, and repeated ones make empty parts that are dropped. So "\a\\b\" and
    // "a/./b" both give the parts a and b.
    if (*p == u'\\' || *p == u'/' || *p == 0) {
      if (cur == u"..") return false;
      if (!cur.empty() && cur != u".") parts.push_back(cur);
      cur.clear();
      if (*p == 0) break;
    } else {
      cur.push_back(*p);
    }
  }
  if (parts.empty()) return false;
  std::string path = DeviceRoot() + "/fs";
  for (const auto& part : parts) {
    std::string name = WideToUtf8(part);
    // Any component whose UTF-8 form holds a NUL byte is refused.
    if (name.find('\0') != std::string::npos) return false;
    std::string found;
    // The exact name wins. The scan runs only when that name is missing, and with no match the
    // given case is kept.
    if (!Exists(path + "/" + name) && FindFolded(path, part, &found)) name = found;
    path += "/" + name;
  }
  *host = path;
  return true;
}

}  // namespace ce
