/*
 * Compares the running companion program and the handheld's score library with their copies on the
 * FTP area by last-write time and size, and downloads whatever is older locally. UpdateCheck first
 * gathers local evidence, then connects to the handheld to read the library's file data and its
 * processor value, and disconnects. It then picks the matching build and queries the FTP area. A
 * program update is written to the other of the two program names and registered to start on
 * connect. A library update goes to a desktop temporary file and then onto the handheld through a
 * new connection. Results are 0 or 1 on success and -1 to -9 on failure, as UpdateOutcome words
 * them.
 */
#include "desktop/companion/update_check.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "desktop/companion/handheld_link.h"
#include "platform/ce/file.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop/desktop_folder.h"
#include "platform/desktop/internet.h"
#include "platform/rapi/client.h"

namespace tallyo_pc {

namespace {

constexpr const char16_t* kHandheldLibrary = u"\\WINDOWS\\TallyoCE.dll";
constexpr const char16_t* kAutoStartKey = u"SOFTWARE\\Microsoft\\Windows CE Services\\AutoStartOnConnect";

// Last-write time and size of one file, compared between a local copy and the FTP copy.
struct Evidence {
  ce::FILETIME time{};
  uint64_t size = 0;
};

// Joins a FILETIME's two halves into one 64-bit count so times compare as numbers.
uint64_t Ticks(const ce::FILETIME& t) { return uint64_t(t.dwHighDateTime) << 32 | t.dwLowDateTime; }
bool Older(const Evidence& local, const Evidence& server) { return Ticks(local.time) < Ticks(server.time); }

struct ProcessorPath {
  const char16_t* value;
  const char* path;
};
// Maps the handheld's "Processor" registry text to the FTP path of the build for it; a value that
// is not listed gives result -4.
constexpr ProcessorPath kBuilds[] = {
    {u"2577", "/ARM/TallyoCE.dll"},
    {u"4000", "/MIPS/TallyoCE.dll"},
    {u"10003", "/SH3/TallyoCE.dll"},
};

bool LocalEvidence(const std::u16string& path, Evidence* e) {
  ce::WIN32_FIND_DATAW fd{};
  ce::HANDLE h = ce::FindFirstFileW(path.c_str(), &fd);
  if (h == ce::INVALID_HANDLE_VALUE) return false;
  ce::FindClose(h);
  e->time = fd.ftLastWriteTime;
  e->size = uint64_t(fd.nFileSizeHigh) << 32 | fd.nFileSizeLow;
  return true;
}

bool ReadProcessor(std::u16string* value) {
  ce::HKEY key = nullptr;
  if (rapi::CeRegOpenKeyEx(ce::HKEY_LOCAL_MACHINE, u"SOFTWARE\\Apps\\ORVANE Tallyo", 0, 0, &key) != 0) return false;
  char16_t data[64] = {};
  // Two bytes held back keep a terminator in the zero-filled buffer; a failed query leaves the
  // value empty.
  ce::DWORD type = 0, size = sizeof data - 2;
  bool ok = rapi::CeRegQueryValueEx(key, u"Processor", nullptr, &type, reinterpret_cast<ce::BYTE*>(data), &size) ==
                ce::ERROR_SUCCESS &&
            type == ce::REG_SZ;
  rapi::CeRegCloseKey(key);
  *value = data;
  return ok;
}

bool StampDesktopFile(const std::u16string& path, const ce::FILETIME& t) {
  ce::HANDLE h = ce::CreateFileW(path.c_str(), ce::GENERIC_WRITE, 0, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (h == ce::INVALID_HANDLE_VALUE) return false;
  bool ok = ce::SetFileTime(h, &t, &t, &t);
  ce::CloseHandle(h);
  return ok;
}

// Stores the program path under the auto-start key; the size is in bytes and counts the
// terminating zero.
bool RegisterAutoStart(const std::u16string& program) {
  ce::HKEY key = nullptr;
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kAutoStartKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) != 0)
    return false;
  bool ok = ce::RegSetValueExW(key, u"Tallyo", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(program.c_str()),
                               ce::DWORD((program.size() + 1) * 2)) == 0;
  ce::RegCloseKey(key);
  return ok;
}

// Puts the downloaded library on the handheld as a whole file: written
// under another name, checked, then renamed over the old one, so the
// handheld never loads half a library.
bool CopyToHandheld(const std::u16string& desktopFile, const ce::FILETIME& t) {
  std::string host;
  if (!desk::DesktopHostPath(desktopFile.c_str(), &host)) return false;
  std::ifstream in(host, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A read that stopped for any reason other than end of file gives up before anything reaches the
  // handheld.
  if (!in.good() && !in.eof()) return false;
  const char16_t* fresh = u"\\Windows\\TallyoCE.dll.new";
  const char16_t* old = u"\\Windows\\TallyoCE.dll.old";
  const char16_t* target = u"\\Windows\\TallyoCE.dll";
  ce::HANDLE h =
      rapi::CeCreateFile(fresh, ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, ce::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == ce::INVALID_HANDLE_VALUE) return false;
  ce::DWORD written = 0;
  bool ok = rapi::CeWriteFile(h, bytes.data(), ce::DWORD(bytes.size()), &written, nullptr) && written == bytes.size() &&
            rapi::CeSetFileTime(h, &t, &t, &t);
  // The file's size on the handheld must match what was written before it replaces anything.
  ok = ok && rapi::CeGetFileSize(h, nullptr) == bytes.size();
  rapi::CeCloseHandle(h);
  if (!ok) {
    rapi::CeDeleteFile(fresh);
    return false;
  }
  rapi::CeDeleteFile(old);
  // The current library is moved aside first; if the new one cannot take its name, the old one is
  // moved back.
  bool hadOld = rapi::CeMoveFile(target, old);
  if (!rapi::CeMoveFile(fresh, target)) {
    if (hadOld) rapi::CeMoveFile(old, target);
    rapi::CeDeleteFile(fresh);
    return false;
  }
  rapi::CeDeleteFile(old);
  return true;
}

}  // namespace

const char* UpdateOutcome(int result) {
  switch (result) {
    case 0:
      return "everything is current";
    case 1:
      return "updated; the handheld syncs at its next cradling";
    case -1:
      return "no handheld answered";
    case -2:
      return "the score library is not on the handheld";
    case -3:
      return "the handheld has no \"Processor\" value";
    case -4:
      return "no score library is built for the handheld's processor";
    case -5:
      return "TallyoPC.exe is not on the FTP area, or the area cannot be reached";
    case -6:
      return "the handheld's library is not on the FTP area";
    case -7:
      return "the download of TallyoPC.exe failed; the old copy stays";
    case -8:
      return "the download of the library failed; the old copy stays";
    case -9:
      return "the library could not be put on the handheld; the old copy stays";
    default:
      return "unknown result";
  }
}

// Example: "C:\Apps\_TallyoPC.exe" contains "_TALLYOPC.EXE" after upper-casing, so the pair starts
// with the underscored name and then the plain one; any other module path starts the pair with the
// plain name. The search runs on an upper-cased copy, so case does not matter.
ProgramCopies CopiesOf(const std::u16string& modulePath) {
  std::u16string upper = modulePath;
  for (auto& c : upper) c = ce::ToUpperW(c);
  size_t at = upper.rfind(u"TALLYOPC.EXE");
  bool underscore = at != std::u16string::npos && at > 0 && upper[at - 1] == u'_';
  size_t slash = modulePath.find_last_of(u"\\/");
  std::u16string folder = slash == std::u16string::npos ? u"" : modulePath.substr(0, slash + 1);
  std::u16string plain = folder + u"TallyoPC.exe", marked = folder + u"_TallyoPC.exe";
  return underscore ? ProgramCopies{marked, plain} : ProgramCopies{plain, marked};
}

int UpdateCheck(const CompanionConfig& config, const std::u16string& modulePath, const UpdateUi& ui) {
  ProgramCopies copies = CopiesOf(modulePath);
  Evidence program, library, serverProgram, serverLibrary;
  // When the running copy is not found its evidence stays zero, so any server copy with a later
  // time counts as newer.
  LocalEvidence(copies.running, &program);

  if (!ConnectHandheld()) return -1;
  rapi::CE_FIND_DATA found{};
  ce::HANDLE search = rapi::CeFindFirstFile(kHandheldLibrary, &found);
  if (search == ce::INVALID_HANDLE_VALUE) {
    DisconnectHandheld();
    return -2;
  }
  rapi::CeFindClose(search);
  library.time = found.ftLastWriteTime;
  library.size = uint64_t(found.nFileSizeHigh) << 32 | found.nFileSizeLow;
  std::u16string processor;
  bool haveProcessor = ReadProcessor(&processor);
  // The handheld is released before the FTP work; the library copy later opens its own connection.
  DisconnectHandheld();
  if (!haveProcessor) return -3;
  const char* libraryPath = nullptr;
  for (auto& b : kBuilds)
    if (processor == b.value) libraryPath = b.path;
  if (!libraryPath) return -4;

  desk::FtpConnection* ftp = desk::FtpConnect(config.ftpServer);
  if (!ftp) return -5;
  desk::FtpFileInfo info;
  if (!desk::FtpFindFile(ftp, "/TallyoPC.exe", &info)) {
    desk::FtpClose(ftp);
    return -5;
  }
  serverProgram = {info.lastWrite, info.size};
  if (!desk::FtpFindFile(ftp, libraryPath, &info)) {
    desk::FtpClose(ftp);
    return -6;
  }
  serverLibrary = {info.lastWrite, info.size};

  // Current only when neither local copy is older than the server's and both sizes match.
  if (!Older(program, serverProgram) && !Older(library, serverLibrary) && program.size == serverProgram.size &&
      library.size == serverLibrary.size) {
    desk::FtpClose(ftp);
    ce::DeleteFileW(copies.other.c_str());  // the previous version, if any
    return 0;
  }
  ui.showProgress(ui.self, u"ORVANE Tallyo Auto Upate", u"Downloading a new version of Tallyo.\r\n\r\nPlease wait...");
  bool updated = false;
  int result = 0;
  // The download goes to the program name that is not running, and that name becomes the
  // auto-start entry; stamping it with the server time makes the next comparison find it current.
  if (Older(program, serverProgram)) {
    if (!desk::FtpGetFile(ftp, "/TallyoPC.exe", copies.other.c_str(), serverProgram.size)) {
      result = -7;
    } else {
      StampDesktopFile(copies.other, serverProgram.time);
      RegisterAutoStart(copies.other);
      updated = true;
    }
  }
  // The library is attempted only when the program step did not fail.
  if (result == 0 && Older(library, serverLibrary)) {
    const std::u16string temp = u"\\Temp\\TallyoCE.dll";
    if (!desk::FtpGetFile(ftp, libraryPath, temp.c_str(), serverLibrary.size)) {
      result = -8;
    } else if (!ConnectHandheld()) {
      result = -9;
    } else {
      bool copied = CopyToHandheld(temp, serverLibrary.time);
      DisconnectHandheld();
      if (copied)
        updated = true;
      else
        result = -9;
    }
  }
  desk::FtpClose(ftp);
  ui.hideProgress(ui.self);
  // A failure is reported over any earlier success: a new program followed by a failed library
  // still returns the library's error.
  if (result != 0) {
    ce::Trace("tallyopc update failed %d: %s", result, desk::InternetFailure().c_str());
    return result;
  }
  if (!updated) return 0;
  ui.message(ui.self,
             u"ORVANE Tallyo is updated successfully. Please saparate your device from the cradle and insert it again "
             u"to synchronize score data.");
  return 1;
}

}  // namespace tallyo_pc
