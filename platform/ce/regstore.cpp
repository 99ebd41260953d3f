/*
 * Keeps a registry in host folders. Each key path maps to nested k_ folders under the root's
 * folder. Each value maps to a v_ file holding a small header (magic, type, name length), the
 * UTF-16 name and the data bytes. Names are lower-cased and escaped into file names, so matching
 * ignores case, while the original spelling stays inside the value file and, for keys, in a =name
 * file. File writes go through a temporary file, fsync and rename, and ListValues skips names
 * containing ".tmp". RegistryStore holds only the folder and root name; all state lives on disk.
 */
#include "platform/ce/regstore.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/ce/device.h"
#include "platform/ce/text.h"

namespace ce {

namespace {

// The first four bytes of every value file; DecodeValue rejects a file without them.
constexpr char kMagic[4] = {'R', 'V', '1', 0};

// File-name form of a name: lower-cased, with every character that is not
// a plain letter, digit, space, '.', '-' or '_' written as %XXXX.
std::string Escape(const std::u16string& name) {
  std::string out;
  for (char16_t c : name) {
    char16_t l = ToLowerW(c);
    // A '.' is escaped when it comes first, so no file name starts with a dot and "." or ".."
    // cannot arise; ".x" becomes "%002ex".
    if ((l >= u'a' && l <= u'z') || (l >= u'0' && l <= u'9') || l == u' ' || l == u'-' || l == u'_' ||
        (l == u'.' && !out.empty())) {
      out.push_back(static_cast<char>(l));
    } else {
      char buf[8];
      // Escaping the lower-cased unit keeps escapes case-insensitive too: 'É' (0xC9) lowers to
      // 0xE9 and becomes "%00e9".
      std::snprintf(buf, sizeof buf, "%%%04x", static_cast<unsigned>(l));
      out += buf;
    }
  }
  return out;
}

std::string ValueFile(const std::string& keyDir, const std::u16string& name) {
  // The unnamed value is the file "v_@"; '@' in a real name is always escaped, so the two never
  // collide.
  return keyDir + "/v_" + (name.empty() ? std::string("@") : Escape(name));
}

bool ReadAll(const std::string& path, std::vector<uint8_t>* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes) {
  // The pid plus a per-process counter give every write its own temporary file, even with several
  // threads or processes writing one value.
  static std::atomic<unsigned> counter{0};
  char suffix[64];
  std::snprintf(suffix, sizeof suffix, ".tmp%d.%u", static_cast<int>(::getpid()), counter++);
  std::string tmp = path + suffix;
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A failed or zero-byte write removes the temporary file and leaves the old value in place.
    if (n <= 0) {
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    done += static_cast<size_t>(n);
  }
  // The bytes first, then the rename, then the folder that holds the
  // rename: a power cut at any point leaves the old value or the new one.
  const bool flushed = ::fsync(fd) == 0;
  ::close(fd);
  if (!flushed || ::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename is durable only once its folder is flushed; if that fails, false is returned though
  // the new value is already in place.
  const size_t slash = path.find_last_of('/');
  const int dir = ::open(slash == std::string::npos ? "." : path.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  const bool synced = ::fsync(dir) == 0;
  ::close(dir);
  return synced;
}

bool DecodeValue(const std::vector<uint8_t>& b, RegValue* out) {
  // Layout: 4 magic bytes, then type and name length as 32-bit host-order integers, then 2*nameLen
  // name bytes, then the data. Name "Ab" with 3 data bytes makes 12+4+3 = 19 bytes.
  if (b.size() < 12 || std::memcmp(b.data(), kMagic, 4) != 0) return false;
  uint32_t type, nameLen;
  std::memcpy(&type, b.data() + 4, 4);
  std::memcpy(&nameLen, b.data() + 8, 4);
  // The name length is bounded by the bytes after the header, so a short or corrupt file is
  // rejected instead of read past its end.
  if (nameLen > (b.size() - 12) / 2) return false;
  out->type = type;
  out->name.resize(nameLen);
  std::memcpy(out->name.data(), b.data() + 12, nameLen * 2);
  out->data.assign(b.begin() + 12 + nameLen * 2, b.end());
  return true;
}

// lstat makes a symbolic link get unlinked rather than followed. Failures on children are not
// returned; the final rmdir fails if anything remains.
bool RemoveTree(const std::string& path) {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0) return false;
  if (S_ISDIR(st.st_mode)) {
    if (DIR* d = ::opendir(path.c_str())) {
      while (dirent* e = ::readdir(d)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        RemoveTree(path + "/" + e->d_name);
      }
      ::closedir(d);
    }
    return ::rmdir(path.c_str()) == 0;
  }
  return ::unlink(path.c_str()) == 0;
}

bool IsDir(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

bool SplitKeyPath(const std::u16string& key, std::vector<std::u16string>* parts) {
  parts->clear();
  std::u16string cur;
  // The loop runs one step past the end so the last component is flushed; empty components from
  // doubled or trailing separators are dropped, so "A\\B/" gives A and B.
  for (size_t i = 0; i <= key.size(); ++i) {
    if (i == key.size() || key[i] == u'\\' || key[i] == u'/') {
      if (cur == u"." || cur == u"..") return false;
      if (!cur.empty()) parts->push_back(cur);
      cur.clear();
    } else {
      cur.push_back(key[i]);
    }
  }
  return true;
}

RegistryStore::RegistryStore(std::string dir, std::string root) : dir_(std::move(dir)), root_(std::move(root)) {}

std::string RegistryStore::KeyDir(const std::u16string& key) const {
  std::vector<std::u16string> parts;
  // An empty key path gives the root's own folder.
  if (!SplitKeyPath(key, &parts)) return "";
  std::string path = dir_ + "/" + root_;
  for (const auto& p : parts) path += "/k_" + Escape(p);
  return path;
}

bool RegistryStore::KeyExists(const std::u16string& key) const {
  std::string d = KeyDir(key);
  return !d.empty() && IsDir(d);
}

bool RegistryStore::CreateKey(const std::u16string& key) {
  std::vector<std::u16string> parts;
  if (!SplitKeyPath(key, &parts)) return false;
  std::string path = dir_ + "/" + root_;
  // The root folder is made with any missing parents, then each key folder one at a time; a mkdir
  // that loses a race with another process is accepted if the folder now exists.
  if (!MakeHostDirs(path)) return false;
  for (const auto& p : parts) {
    path += "/k_" + Escape(p);
    if (!IsDir(path)) {
      if (::mkdir(path.c_str(), 0777) != 0 && !IsDir(path)) return false;
      // Only a newly made folder gets its original-case name recorded.
      std::vector<uint8_t> name(p.size() * 2);
      std::memcpy(name.data(), p.data(), name.size());
      WriteAtomically(path + "/=name", name);
    }
  }
  return true;
}

bool RegistryStore::DeleteKey(const std::u16string& key) {
  std::vector<std::u16string> parts;
  // An empty part list is the root itself, which cannot be deleted.
  if (!SplitKeyPath(key, &parts) || parts.empty()) return false;
  std::string d = KeyDir(key);
  return IsDir(d) && RemoveTree(d);
}

bool RegistryStore::GetValue(const std::u16string& key, const std::u16string& name, RegValue* out) const {
  std::string d = KeyDir(key);
  if (d.empty()) return false;
  std::vector<uint8_t> bytes;
  return ReadAll(ValueFile(d, name), &bytes) && DecodeValue(bytes, out);
}

bool RegistryStore::SetValue(const std::u16string& key, const RegValue& value) {
  std::string d = KeyDir(key);
  if (d.empty() || !IsDir(d)) return false;
  // The value's name is stored as given, so its case survives although the file name is
  // lower-cased.
  std::vector<uint8_t> bytes(12 + value.name.size() * 2 + value.data.size());
  uint32_t nameLen = static_cast<uint32_t>(value.name.size());
  std::memcpy(bytes.data(), kMagic, 4);
  std::memcpy(bytes.data() + 4, &value.type, 4);
  std::memcpy(bytes.data() + 8, &nameLen, 4);
  if (nameLen) std::memcpy(bytes.data() + 12, value.name.data(), nameLen * 2);
  if (!value.data.empty()) std::memcpy(bytes.data() + 12 + nameLen * 2, value.data.data(), value.data.size());
  return WriteAtomically(ValueFile(d, value.name), bytes);
}

bool RegistryStore::DeleteValue(const std::u16string& key, const std::u16string& name) {
  std::string d = KeyDir(key);
  // Deleting a value that has no file fails, which callers report as not found.
  return !d.empty() && ::unlink(ValueFile(d, name).c_str()) == 0;
}

std::vector<RegValue> RegistryStore::ListValues(const std::u16string& key) const {
  std::vector<std::pair<std::string, RegValue>> found;
  std::string d = KeyDir(key);
  if (DIR* dir = d.empty() ? nullptr : ::opendir(d.c_str())) {
    while (dirent* e = ::readdir(dir)) {
      std::string n = e->d_name;
      // Only value files count; a name containing ".tmp" is taken as the temporary of a write in
      // progress.
      if (n.rfind("v_", 0) != 0 || n.find(".tmp") != std::string::npos) continue;
      std::vector<uint8_t> bytes;
      RegValue v;
      // Unreadable or undecodable files are left out rather than failing the whole listing.
      if (ReadAll(d + "/" + n, &bytes) && DecodeValue(bytes, &v)) found.emplace_back(n, std::move(v));
    }
    ::closedir(dir);
  }
  // Sorting by escaped file name gives an order that does not depend on readdir's order.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<RegValue> out;
  for (auto& f : found) out.push_back(std::move(f.second));
  return out;
}

}  // namespace ce
