#include "scorelib/sync/news_sync.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/sync/news_list.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

namespace {

constexpr char16_t kOldPrefix[] = u"_.";
constexpr char kListBody[] = "verb=GETNEWSFILES";

// Whole seconds of a FILETIME: the device keeps file times to the second.
uint64_t FileSeconds(uint32_t high, uint32_t low) { return ((uint64_t{high} << 32) | low) / 10000000ull; }

// The files of a folder (not sub-folders) matching `pattern`.
std::vector<ce::WIN32_FIND_DATAW> FilesIn(const std::u16string& folder, const char16_t* pattern) {
  std::vector<ce::WIN32_FIND_DATAW> files;
  ce::WIN32_FIND_DATAW found{};
  ce::HANDLE search = ce::FindFirstFileW((folder + pattern).c_str(), &found);
  if (search == ce::INVALID_HANDLE_VALUE) return files;
  do {
    if (!(found.dwFileAttributes & ce::FILE_ATTRIBUTE_DIRECTORY)) files.push_back(found);
  } while (ce::FindNextFileW(search, &found));
  ce::FindClose(search);
  return files;
}

// Sets a news file's times to the list's FILETIME. The device's files keep
// one time, its host file's modification time.
bool SetNewsFileTime(const std::u16string& path, const NewsRecord& record) {
  std::string host;
  if (!ce::HostPath(path.c_str(), &host)) return false;
  constexpr int64_t kUnixEpochSeconds = 11644473600;  // 1601 to 1970
  int64_t unix_seconds = static_cast<int64_t>(FileSeconds(record.time_high, record.time_low)) - kUnixEpochSeconds;
  auto when = std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(unix_seconds)));
  std::error_code error;
  std::filesystem::last_write_time(host, when, error);
  return !error;
}

int Fetch(const Transport& t, const std::string& address, const std::u16string& folder, const NewsRecord& record) {
  std::vector<uint8_t> file;
  if (!t.exchange(t, address + "/News/" + ce::WideToAnsi(record.name), false, "", 0, &file)) return kNewsNoAnswer;
  std::u16string path = folder + record.name;
  ce::HANDLE h = ce::CreateFileW(path.c_str(), ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS,
                                 ce::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == ce::INVALID_HANDLE_VALUE) return kNewsWriteFailed;
  ce::DWORD written = 0;
  bool ok = ce::WriteFile(h, file.data(), static_cast<ce::DWORD>(file.size()), &written, nullptr) &&
            written == file.size() && ce::FlushFileBuffers(h);
  ce::CloseHandle(h);
  if (!ok || !SetNewsFileTime(path, record)) return kNewsWriteFailed;
  return kNewsOk;
}

}  // namespace

int SyncNews(const Transport& t) {
  std::u16string address16;
  if (!ReadSettingString(u"NewsAddress", &address16)) return kNewsNoAnswer;
  std::string address = ce::WideToAnsi(address16);
  std::vector<uint8_t> answer;
  if (!t.exchange(t, address + "/News.exe", true, kListBody, sizeof kListBody - 1, &answer)) return kNewsNoAnswer;
  std::vector<NewsRecord> records;
  if (int code = ParseNewsList(answer.data(), answer.size(), &records); code != kNewsListOk) return code;

  std::u16string folder;
  if (!InstallFolder(&folder)) return kNewsWriteFailed;
  folder += u"News\\";
  ce::CreateDirectoryW(folder.c_str(), nullptr);
  // Every file is first marked old; what the list still names is given its
  // name back or fetched anew, and what stays marked is removed at the end.
  // "*" is every file, names without a dot included (what "*.*" means on
  // the handheld).
  for (const ce::WIN32_FIND_DATAW& f : FilesIn(folder, u"*"))
    ce::MoveFileW((folder + f.cFileName).c_str(), (folder + kOldPrefix + f.cFileName).c_str());

  for (const NewsRecord& record : records) {
    std::u16string old_path = folder + kOldPrefix + record.name;
    std::vector<ce::WIN32_FIND_DATAW> old = FilesIn(folder, (kOldPrefix + record.name).c_str());
    bool fetch = true;
    if (!old.empty()) {
      uint64_t local = FileSeconds(old[0].ftLastWriteTime.dwHighDateTime, old[0].ftLastWriteTime.dwLowDateTime);
      uint64_t listed = FileSeconds(record.time_high, record.time_low);
      if (listed == local) ce::MoveFileW(old_path.c_str(), (folder + record.name).c_str());
      fetch = listed > local;
    }
    if (fetch)
      if (int code = Fetch(t, address, folder, record); code != kNewsOk) return code;
  }
  for (const ce::WIN32_FIND_DATAW& f : FilesIn(folder, u"_.*")) ce::DeleteFileW((folder + f.cFileName).c_str());
  return kNewsOk;
}

}  // namespace tallyo

extern "C" int TallyoSyncNewsFiles(void) { return tallyo::SyncNews(tallyo::DirectTransport()); }
