/*
 * Lists the regular files of one folder whose names pass SafeNewsName, each with its modification
 * time as 100-nanosecond ticks counted from 1601, sorted by name and capped at kMaxNewsFiles, and
 * reads one such file whole by its name.
 */
#include "server/service/news_folder.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "server/protocol/answers.h"

namespace server {

namespace {

constexpr size_t kMaxNameLength = 100;
constexpr size_t kMaxNewsFiles = 1000;               // more would not fit the handheld's answer
constexpr uint64_t kFileTimeEpoch = 11644473600ull;  // seconds from 1601 to 1970

uint64_t FileTimeOf(const struct stat& st) {
  // Example: tv_sec 0 and tv_nsec 500 give 11644473600 * 10000000 + 5, that is 116444736000000005.
  return (uint64_t(st.st_mtim.tv_sec) + kFileTimeEpoch) * 10000000ull + uint64_t(st.st_mtim.tv_nsec) / 100;
}

}  // namespace

bool SafeNewsName(const std::string& name) {
  // A leading dot shuts out ".", ".." and hidden files alike.
  if (name.empty() || name.size() > kMaxNameLength || name[0] == '.') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7F || c == '/' || c == '\\' || c == ';' || c == ':' || c == '*' || c == '?') return false;
  // Any ".." is refused, even inside a name such as "a..b".
  return name.find("..") == std::string::npos;
}

std::string NewsList(const std::string& folder) {
  std::vector<NewsFile> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // The cap is applied in directory order, before sorting, so past kMaxNewsFiles which names are
    // kept depends on the iterator, not on their names.
    if (files.size() >= kMaxNewsFiles) break;
    std::string name = entry.path().filename().string();
    struct stat st;
    // stat follows symbolic links, so a link to a regular file is listed; failing names, entries
    // stat cannot read and non-regular files are skipped.
    if (!SafeNewsName(name) || ::stat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    files.push_back({name, FileTimeOf(st)});
  }
  std::sort(files.begin(), files.end(), [](const NewsFile& a, const NewsFile& b) { return a.name < b.name; });
  return NewsListAnswer(files);
}

bool ReadNewsFile(const std::string& folder, const std::string& name, std::string* bytes) {
  if (!SafeNewsName(name)) return false;
  std::string path = folder + "/" + name;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  *bytes = all.str();
  return static_cast<bool>(in) || in.eof();
}

}  // namespace server
