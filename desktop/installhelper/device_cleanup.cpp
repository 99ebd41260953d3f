/*
 * Removes an earlier game version from the handheld through a HandheldAccess table of calls.
 * Cleaner::Run opens the version key and stops if the key is missing or records the current
 * version. Otherwise it deletes the files in the InstlDir folder, then the three listed files,
 * then the key's values. Every exit goes through End, which closes the key and stops the access
 * only if they were opened, and returns the counts of deleted files and refused values.
 * Cancellation is polled before each folder file, each listed value and each registry value.
 */
#include "desktop/installhelper/device_cleanup.h"

#include <vector>

#include "desktop/installhelper/handheld_paths.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace lodestep {

const char16_t kPreviousVersionKey[] = u"Software\\Apps\\Orvane Teeline";

namespace {

// A folder of a handheld holds far fewer files; the cap only ends a
// search that a damaged device would make endless.
constexpr int kMostFilesInFolder = 10000;
// The same for the values of the key, deleted one at a time.
constexpr int kMostValues = 1000;

class Cleaner {
 public:
  // Both arguments are held by reference, so they must outlive the Cleaner; CleanPreviousVersion
  // uses it for a single Run within its own call.
  Cleaner(const HandheldAccess& access, const std::function<bool()>& cancelled) : a_(access), cancelled_(cancelled) {}

  CleanReport Run() {
    if (cancelled_()) return End(CleanEnd::kCancelled);
    if (!a_.start()) return End(CleanEnd::kNoHandheld);
    started_ = true;
    // A missing key means no earlier version was installed, which counts as finished.
    if (a_.reg_open(ce::HKEY_LOCAL_MACHINE, kPreviousVersionKey, 0, ce::KEY_ALL_ACCESS, &key_) != ce::ERROR_SUCCESS) {
      key_ = nullptr;
      ce::Trace("lodestep clean: no previous version");
      return End(CleanEnd::kFinished);
    }
    ce::DWORD version = 0;
    // A missing VER, or one that is not a DWORD, is treated as an older version and cleaned.
    if (ReadNumber(u"VER", &version) && version == kCurrentVersion) {
      ce::Trace("lodestep clean: the current version is installed");
      return End(CleanEnd::kFinished);
    }
    std::u16string folder;
    bool have_folder = ReadFolder(&folder);
    // Without a usable folder the listed files are still read, but each is refused, because
    // FileInFolder has no folder to check them against.
    if (have_folder && !CleanFolder(folder)) return End(report_.end);
    for (const char16_t* name : {u"IsvFile", u"CmdFile", u"CabFile"}) {
      if (cancelled_()) return End(CleanEnd::kCancelled);
      if (!CleanListedFile(name, have_folder ? &folder : nullptr)) return End(report_.end);
    }
    // A value refused names something that is not the game's: the key is
    // kept as it was, for a person to look at.
    if (report_.refused == 0 && !DeleteValues()) return End(report_.end);
    return End(CleanEnd::kFinished);
  }

 private:
  // started_ guards stop, so a run whose start() failed does not stop an API it never started.
  CleanReport End(CleanEnd end) {
    report_.end = end;
    if (key_) a_.reg_close(key_);
    key_ = nullptr;
    if (started_) a_.stop();
    started_ = false;
    return report_;
  }

  bool ReadNumber(const char16_t* name, ce::DWORD* value) {
    ce::DWORD type = 0, size = sizeof *value;
    // Only an exact 4-byte REG_DWORD counts; a value of another type or size reads as absent.
    return a_.reg_query(key_, name, nullptr, &type, reinterpret_cast<ce::BYTE*>(value), &size) == ce::ERROR_SUCCESS &&
           type == ce::REG_DWORD && size == sizeof *value;
  }

  bool ReadText(const char16_t* name, std::u16string* text) {
    char16_t buffer[ce::MAX_PATH + 1] = {};
    ce::DWORD type = 0, size = ce::MAX_PATH * sizeof(char16_t);
    if (a_.reg_query(key_, name, nullptr, &type, reinterpret_cast<ce::BYTE*>(buffer), &size) != ce::ERROR_SUCCESS ||
        type != ce::REG_SZ)
      return false;
    *text = buffer;  // the buffer's last unit stays 0 whatever the value held
    return true;
  }

  void Refuse(const char16_t* name, const std::u16string& value) {
    ++report_.refused;
    ce::Trace("lodestep clean: refused %s \"%s\"", ce::WideToUtf8(name).c_str(), ce::WideToUtf8(value).c_str());
  }

  bool ReadFolder(std::u16string* folder) {
    std::u16string value;
    if (!ReadText(u"InstlDir", &value)) return false;
    // CleanableFolder both decides whether the recorded folder may be emptied and gives the form
    // in which it is used. A rejected folder is counted as refused and its files are left in
    // place.
    if (!CleanableFolder(value, folder)) {
      Refuse(u"InstlDir", value);
      return false;
    }
    return true;
  }

  bool Delete(const std::u16string& path) {
    if (a_.delete_file(path.c_str())) {
      ++report_.deleted;
      ce::Trace("lodestep clean: deleted %s", ce::WideToUtf8(path).c_str());
      return true;
    }
    ce::DWORD error = a_.last_error();
    // Already gone is what the clean-up wants.
    if (error == ce::ERROR_FILE_NOT_FOUND || error == ce::ERROR_PATH_NOT_FOUND) return true;
    ce::Trace("lodestep clean: cannot delete %s (error %u)", ce::WideToUtf8(path).c_str(),
              static_cast<unsigned>(error));
    report_.end = CleanEnd::kFailed;
    return false;
  }

  bool CleanFolder(const std::u16string& folder) {
    // The names are taken first: deleting while searching could skip some.
    std::vector<std::u16string> files;
    ce::WIN32_FIND_DATAW data{};
    // Only plain files are collected; subfolders and their contents stay.
    ce::HANDLE search = a_.find_first((folder + u"\\*.*").c_str(), &data);
    if (search != ce::INVALID_HANDLE_VALUE) {
      int seen = 0;
      do {
        if (!(data.dwFileAttributes & ce::FILE_ATTRIBUTE_DIRECTORY)) files.push_back(folder + u"\\" + data.cFileName);
      } while (++seen < kMostFilesInFolder && a_.find_next(search, &data));
      a_.find_close(search);
    }
    for (const std::u16string& file : files) {
      if (cancelled_()) {
        report_.end = CleanEnd::kCancelled;
        return false;
      }
      if (!Delete(file)) return false;
    }
    return true;
  }

  bool CleanListedFile(const char16_t* name, const std::u16string* folder) {
    std::u16string value, file;
    // An absent or empty value means there is nothing to delete, not a failure.
    if (!ReadText(name, &value) || value.empty()) return true;
    if (!folder || !FileInFolder(value, *folder, &file)) {
      Refuse(name, value);
      return true;
    }
    return Delete(file);
  }

  bool DeleteValues() {
    for (int i = 0; i < kMostValues; ++i) {
      if (cancelled_()) {
        report_.end = CleanEnd::kCancelled;
        return false;
      }
      char16_t name[256] = {};
      ce::DWORD chars = 255;
      // Index 0 is read every time because deleting a value moves the next one into its place.
      // When enumeration fails because no values are left, the loop ends as a success; the key
      // itself stays.
      if (a_.reg_enum(key_, 0, name, &chars, nullptr, nullptr, nullptr, nullptr) != ce::ERROR_SUCCESS) return true;
      if (a_.reg_delete(key_, name) != ce::ERROR_SUCCESS) {
        report_.end = CleanEnd::kFailed;
        return false;
      }
    }
    return true;
  }

  const HandheldAccess& a_;
  const std::function<bool()>& cancelled_;
  CleanReport report_;
  ce::HKEY key_ = nullptr;
  bool started_ = false;
};

}  // namespace

CleanReport CleanPreviousVersion(const HandheldAccess& access, const std::function<bool()>& cancelled) {
  return Cleaner(access, cancelled).Run();
}

}  // namespace lodestep
