/*
 * Emulates the handheld's file calls with POSIX calls. Paths go through Resolve to host paths
 * below the device's fs folder. Opened files and directory searches become kernel objects, reached
 * through HandleOf and ObjectAs and ended by CloseHandle. FileObject holds a descriptor, and
 * FindObject holds a sorted snapshot of the matches. Failures set the handheld's error code
 * through SetLastError, mostly by translating errno. A process-wide write budget, set by
 * SetWriteBudget, lets a test make writes and replacing moves fail after a given number of bytes.
 */
#include "platform/ce/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace ce {

namespace {

struct FileObject : KernelObject {
  int fd = -1;
  // The descriptor is closed when the handle's object is destroyed.
  ~FileObject() override {
    if (fd >= 0) ::close(fd);
  }
};

struct FindObject : KernelObject {
  // Filled completely by FindFirstFileW; next is the index of the entry FindNextFileW hands out
  // next.
  std::vector<WIN32_FIND_DATAW> entries;
  size_t next = 0;
};

DWORD ErrnoToError(int e) {
  switch (e) {
    case ENOENT:
      return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
      return ERROR_PATH_NOT_FOUND;
    case EEXIST:
      return ERROR_FILE_EXISTS;
    case EACCES:
    case EPERM:
    case EISDIR:
      return ERROR_ACCESS_DENIED;
    case ENOMEM:
      return ERROR_NOT_ENOUGH_MEMORY;
    // Any errno not listed here becomes ERROR_INVALID_PARAMETER.
    default:
      return ERROR_INVALID_PARAMETER;
  }
}

// Bytes writes may still put down; negative: no limit (SetWriteBudget).
std::atomic<int64_t> writeBudget{-1};

// How much of a write of `want` bytes goes through, taking it from the budget.
DWORD TakeWriteBudget(DWORD want) {
  int64_t left = writeBudget.load();
  // With a budget of 10 and want 25, the take is 10, the budget drops to 0 and 10 is returned. A
  // budget of -1 returns want untouched.
  while (left >= 0) {
    int64_t take = std::min<int64_t>(left, want);
    // On failure compare_exchange_weak reloads left, so the take is worked out again. If the
    // budget was reset to -1 meanwhile, the loop ends and the whole write goes through.
    if (writeBudget.compare_exchange_weak(left, left - take)) return static_cast<DWORD>(take);
  }
  return want;
}

bool Resolve(LPCWSTR path, std::string* host) {
  // Makes sure the fs folder exists on every call, so a fresh device root needs no setup.
  MakeHostDirs(DeviceRoot() + "/fs");
  if (!HostPath(path, host)) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  return true;
}

void FillTimes(const struct stat& st, WIN32_FIND_DATAW* d) {
  // 100 ns ticks since 1601.
  uint64_t t = (static_cast<uint64_t>(st.st_mtime) + 11644473600ull) * 10000000ull;
  FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
  d->ftCreationTime = d->ftLastAccessTime = d->ftLastWriteTime = ft;
}

// Matching is recursive and ignores case. "*" tries every remaining suffix, including the empty
// one, and "?" takes any single character. For example, "*.DAT" matches "a.dat" once the "*" has
// taken "a".
bool WildMatch(const char16_t* pat, const char16_t* s) {
  if (!*pat) return !*s;
  if (*pat == u'*') {
    for (const char16_t* t = s;; ++t) {
      if (WildMatch(pat + 1, t)) return true;
      if (!*t) return false;
    }
  }
  if (!*s) return false;
  if (*pat == u'?' || ToLowerW(*pat) == ToLowerW(*s)) return WildMatch(pat + 1, s + 1);
  return false;
}

}  // namespace

HANDLE CreateFileW(LPCWSTR path, DWORD access, DWORD, void*, DWORD disposition, DWORD, HANDLE) {
  std::string host;
  if (!Resolve(path, &host)) return INVALID_HANDLE_VALUE;
  int flags = O_CLOEXEC;
  bool write = access & GENERIC_WRITE;
  bool read = access & GENERIC_READ;
  flags |= write ? (read ? O_RDWR : O_WRONLY) : O_RDONLY;
  switch (disposition) {
    case CREATE_NEW:
      flags |= O_CREAT | O_EXCL;
      break;
    case CREATE_ALWAYS:
      flags |= O_CREAT | O_TRUNC;
      break;
    case OPEN_EXISTING:
      break;
    case OPEN_ALWAYS:
      flags |= O_CREAT;
      break;
    case TRUNCATE_EXISTING:
      flags |= O_TRUNC;
      break;
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return INVALID_HANDLE_VALUE;
  }
  // A handle that may create or truncate is opened read-write even without GENERIC_WRITE, because
  // POSIX leaves O_TRUNC with O_RDONLY unspecified. write stays false, so no trace is written.
  if ((flags & (O_CREAT | O_TRUNC)) && !write) flags = (flags & ~O_ACCMODE) | O_RDWR;
  int fd = ::open(host.c_str(), flags, 0666);
  if (fd < 0) {
    SetLastError(ErrnoToError(errno));
    return INVALID_HANDLE_VALUE;
  }
  struct stat st;
  // Opening a directory read-only can succeed, so directories are refused only after open.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  if (write) Trace("file-write %s", WideToUtf8(path).c_str());
  auto* f = new FileObject;
  f->fd = fd;
  return HandleOf(f);
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD toRead, LPDWORD read, void*) {
  auto* f = ObjectAs<FileObject>(file);
  if (read) *read = 0;
  if (!f) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  // Loops until toRead bytes have arrived, retrying a read interrupted by a signal. A read error
  // still reports the bytes already done.
  while (done < toRead) {
    ssize_t n = ::read(f->fd, static_cast<char*>(buffer) + done, toRead - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      SetLastError(ERROR_READ_FAULT);
      if (read) *read = done;
      return FALSE;
    }
    // At the end of the file the call succeeds with fewer bytes, or with 0 once nothing is left.
    if (n == 0) break;
    done += static_cast<DWORD>(n);
  }
  if (read) *read = done;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD toWrite, LPDWORD written, void*) {
  auto* f = ObjectAs<FileObject>(file);
  if (written) *written = 0;
  if (!f) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  const DWORD allowed = TakeWriteBudget(toWrite);
  DWORD done = 0;
  while (done < toWrite) {
    // The write stops where the budget ran out. For example, a budget of 10 and 25 bytes asked for
    // writes 10, then fails with ERROR_WRITE_FAULT and 10 written. A budget of 0 fails before
    // writing anything.
    if (done == allowed) {
      SetLastError(ERROR_WRITE_FAULT);
      if (written) *written = done;
      return FALSE;
    }
    ssize_t n = ::write(f->fd, static_cast<const char*>(buffer) + done, allowed - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes is treated as a failure, so the loop cannot spin.
    if (n <= 0) {
      SetLastError(ERROR_WRITE_FAULT);
      if (written) *written = done;
      return FALSE;
    }
    done += static_cast<DWORD>(n);
  }
  if (written) *written = done;
  return TRUE;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LONG* distanceHigh, DWORD method) {
  auto* f = ObjectAs<FileObject>(file);
  if (!f) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  // The two words make one signed 64-bit distance: high 1 and low 0 give 4294967296. With no high
  // word, a negative low word such as -5 stays -5.
  int64_t dist = distanceHigh ? (static_cast<int64_t>(*distanceHigh) << 32) | static_cast<uint32_t>(distance)
                              : static_cast<int64_t>(distance);
  int whence = method == FILE_BEGIN ? SEEK_SET : method == FILE_CURRENT ? SEEK_CUR : method == FILE_END ? SEEK_END : -1;
  if (whence < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  off_t pos = ::lseek(f->fd, static_cast<off_t>(dist), whence);
  if (pos < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  if (distanceHigh) *distanceHigh = static_cast<LONG>(static_cast<uint64_t>(pos) >> 32);
  // Clearing the error lets a caller tell a real position whose low word equals
  // INVALID_SET_FILE_POINTER from a failure.
  SetLastError(0);
  // Only the low 32 bits are returned; the high bits reach the caller only through distanceHigh.
  return static_cast<DWORD>(pos);
}

DWORD GetFileSize(HANDLE file, LPDWORD sizeHigh) {
  auto* f = ObjectAs<FileObject>(file);
  struct stat st;
  if (!f || ::fstat(f->fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  uint64_t size = static_cast<uint64_t>(st.st_size);
  if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
  return static_cast<DWORD>(size);
}

BOOL FlushFileBuffers(HANDLE file) {
  auto* f = ObjectAs<FileObject>(file);
  // Unlike the other calls, this sets no error code when it fails.
  return f && ::fsync(f->fd) == 0;
}

namespace {

int64_t FileTimeToUnixSeconds(const FILETIME& ft) {
  uint64_t t = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
  // The division truncates, so any fraction of a second is dropped.
  return static_cast<int64_t>(t / 10000000ull) - 11644473600ll;
}

}  // namespace

BOOL GetFileTime(HANDLE file, FILETIME* created, FILETIME* accessed, FILETIME* written) {
  auto* f = ObjectAs<FileObject>(file);
  struct stat st;
  if (!f || ::fstat(f->fd, &st) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  WIN32_FIND_DATAW d{};
  FillTimes(st, &d);
  // All three come from the modification time, as in FillTimes.
  if (created) *created = d.ftCreationTime;
  if (accessed) *accessed = d.ftLastAccessTime;
  if (written) *written = d.ftLastWriteTime;
  return TRUE;
}

BOOL SetFileTime(HANDLE file, const FILETIME*, const FILETIME* accessed, const FILETIME* written) {
  auto* f = ObjectAs<FileObject>(file);
  if (!f) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  struct timespec times[2];
  // UTIME_OMIT leaves a time untouched when its pointer is null. The creation time is always
  // ignored.
  times[0].tv_nsec = times[1].tv_nsec = UTIME_OMIT;
  if (accessed) times[0] = {static_cast<time_t>(FileTimeToUnixSeconds(*accessed)), 0};
  if (written) times[1] = {static_cast<time_t>(FileTimeToUnixSeconds(*written)), 0};
  return ::futimens(f->fd, times) == 0;
}

BOOL DeleteFileW(LPCWSTR path) {
  std::string host;
  if (!Resolve(path, &host)) return FALSE;
  if (::unlink(host.c_str()) != 0) {
    SetLastError(ErrnoToError(errno));
    return FALSE;
  }
  Trace("file-delete %s", WideToUtf8(path).c_str());
  return TRUE;
}

namespace {

// Syncs the folder holding `path`, so that a rename in it is on the disk.
bool SyncParentFolder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  // "/x" gives "/", and a path without a slash gives the current folder ".".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

// Renames `from` to `to`; an existing `to` is refused unless `replace`.
BOOL MoveFileCommon(LPCWSTR from, LPCWSTR to, bool replace, bool writeThrough) {
  std::string a, b;
  if (!Resolve(from, &a) || !Resolve(to, &b)) return FALSE;
  struct stat st;
  // The existence check and the rename are separate steps, and rename itself replaces an existing
  // target.
  if (!replace && ::stat(b.c_str(), &st) == 0) {  // the handheld refuses to move onto an existing file
    SetLastError(ERROR_ALREADY_EXISTS);
    return FALSE;
  }
  // Only a budget of exactly 0 blocks a replacing move; a budget above 0 lets it through
  // untouched.
  if (replace && writeBudget.load() == 0) {  // the spent write budget of a test
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  }
  if (::rename(a.c_str(), b.c_str()) != 0) {
    SetLastError(ErrnoToError(errno));
    return FALSE;
  }
  Trace("file-move %s -> %s", WideToUtf8(from).c_str(), WideToUtf8(to).c_str());
  // The sync runs after the rename, so when it fails the file has already moved but the call
  // returns FALSE.
  if (writeThrough && !SyncParentFolder(b)) {
    SetLastError(ErrnoToError(errno));
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BOOL MoveFileW(LPCWSTR from, LPCWSTR to) { return MoveFileCommon(from, to, false, false); }

BOOL MoveFileExW(LPCWSTR from, LPCWSTR to, DWORD flags) {
  return MoveFileCommon(from, to, (flags & MOVEFILE_REPLACE_EXISTING) != 0, (flags & MOVEFILE_WRITE_THROUGH) != 0);
}

// Any negative value is stored as -1, meaning no limit.
void SetWriteBudget(int64_t bytes) { writeBudget.store(bytes < 0 ? -1 : bytes); }

BOOL CopyFileW(LPCWSTR from, LPCWSTR to, BOOL failIfExists) {
  HANDLE in = CreateFileW(from, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (in == INVALID_HANDLE_VALUE) return FALSE;
  // With failIfExists, CREATE_NEW makes an existing target fail as EEXIST, which becomes
  // ERROR_FILE_EXISTS.
  HANDLE out = CreateFileW(to, GENERIC_WRITE, 0, nullptr, failIfExists ? CREATE_NEW : CREATE_ALWAYS, 0, nullptr);
  if (out == INVALID_HANDLE_VALUE) {
    CloseHandle(in);
    return FALSE;
  }
  char buf[65536];
  DWORD n = 0;
  BOOL ok = TRUE;
  // Copies in 64 KiB chunks until a read returns 0 bytes. A failed or short write sets ok to FALSE
  // and stops the copy, leaving a partial target.
  while (ok && ReadFile(in, buf, sizeof buf, &n, nullptr) && n > 0) {
    DWORD w = 0;
    ok = WriteFile(out, buf, n, &w, nullptr) && w == n;
  }
  CloseHandle(in);
  CloseHandle(out);
  return ok;
}

BOOL CreateDirectoryW(LPCWSTR path, void*) {
  std::string host;
  if (!Resolve(path, &host)) return FALSE;
  // Makes only the last folder; a missing parent fails as ERROR_FILE_NOT_FOUND.
  if (::mkdir(host.c_str(), 0777) != 0) {
    // Here EEXIST maps to ERROR_ALREADY_EXISTS, not to the ERROR_FILE_EXISTS that ErrnoToError
    // gives.
    SetLastError(errno == EEXIST ? ERROR_ALREADY_EXISTS : ErrnoToError(errno));
    return FALSE;
  }
  return TRUE;
}

DWORD GetFileAttributesW(LPCWSTR path) {
  std::string host;
  struct stat st;
  // Every failure, including a bad path, reads as ERROR_FILE_NOT_FOUND.
  if (!Resolve(path, &host) || ::stat(host.c_str(), &st) != 0) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  return S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

HANDLE FindFirstFileW(LPCWSTR pattern, WIN32_FIND_DATAW* data) {
  if (!pattern || !data) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  std::u16string full(pattern);
  size_t cut = full.find_last_of(u"\\/");
  // Splits at the last separator of either kind. "\Vareded\*.dat" gives the folder "\Vareded" and
  // the leaf "*.dat".
  std::u16string dir = cut == std::u16string::npos ? u"" : full.substr(0, cut);
  std::u16string leaf = cut == std::u16string::npos ? full : full.substr(cut + 1);
  if (leaf == u"*.*") leaf.resize(1);  // "*": the handheld's "every file", dotted or not
  std::string hostDir;
  if (dir.empty()) {
    // A pattern with no folder searches the fs root directly, without Resolve.
    hostDir = DeviceRoot() + "/fs";
  } else if (!Resolve(dir.c_str(), &hostDir)) {
    return INVALID_HANDLE_VALUE;
  }
  auto* search = new FindObject;
  // A folder that cannot be opened simply yields no entries, and so fails below as
  // ERROR_FILE_NOT_FOUND.
  if (DIR* d = ::opendir(hostDir.c_str())) {
    while (dirent* e = ::readdir(d)) {
      std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      std::u16string w = Utf8ToWide(name);
      // Names of MAX_PATH characters or more are skipped, since cFileName could not hold them.
      if (w.size() >= MAX_PATH || !WildMatch(leaf.c_str(), w.c_str())) continue;
      struct stat st;
      if (::stat((hostDir + "/" + name).c_str(), &st) != 0) continue;
      WIN32_FIND_DATAW fd{};
      fd.dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
      FillTimes(st, &fd);
      // Directories report size 0.
      uint64_t size = S_ISDIR(st.st_mode) ? 0 : static_cast<uint64_t>(st.st_size);
      fd.nFileSizeHigh = static_cast<DWORD>(size >> 32);
      fd.nFileSizeLow = static_cast<DWORD>(size);
      StrCopyW(fd.cFileName, MAX_PATH, w.c_str());
      search->entries.push_back(fd);
    }
    ::closedir(d);
  }
  // The sort is case-insensitive, so the order does not depend on readdir's order.
  std::sort(search->entries.begin(), search->entries.end(),
            [](const auto& a, const auto& b) { return StrCmpIW(a.cFileName, b.cFileName) < 0; });
  if (search->entries.empty()) {
    delete search;
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  *data = search->entries[0];
  // The first match goes out with the handle, so FindNextFileW starts at the second.
  search->next = 1;
  return HandleOf(search);
}

BOOL FindNextFileW(HANDLE h, WIN32_FIND_DATAW* data) {
  auto* search = ObjectAs<FindObject>(h);
  if (!search || !data) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Once the snapshot is used up, every further call fails with ERROR_NO_MORE_FILES.
  if (search->next >= search->entries.size()) {
    SetLastError(ERROR_NO_MORE_FILES);
    return FALSE;
  }
  *data = search->entries[search->next++];
  return TRUE;
}

// Only search handles close here; a file handle gives FALSE and stays open.
BOOL FindClose(HANDLE h) { return ObjectAs<FindObject>(h) ? CloseHandle(h) : FALSE; }

}  // namespace ce
