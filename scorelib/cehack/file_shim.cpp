/*
 * Gives the key/value store a small POSIX-like file layer over the handheld's file calls.
 * Descriptors are indexes into a table of handles guarded by one mutex; open reuses the lowest
 * freed slot, and close empties its slot before closing the handle. ShimOpenStore uses the layer
 * only to open or create the file and learn the block size, then closes it and hands the store the
 * device's host path.
 */
#include "scorelib/cehack/file_shim.h"

#include <mutex>
#include <vector>

#include "platform/ce/device.h"
#include "platform/ce/file.h"
#include "platform/ce/msgbox.h"
#include "scorelib/cehack/kv_store.h"

namespace tallyo {

namespace {

// Descriptor n is slot n of this table; a closed slot holds no handle.
std::mutex g_table_lock;
std::vector<ce::HANDLE> g_handles;

// A negative descriptor, one past the table or a closed slot yields the invalid handle, so the
// file call that receives it fails.
ce::HANDLE HandleOf(int fd) {
  std::lock_guard<std::mutex> lock(g_table_lock);
  if (fd < 0 || static_cast<size_t>(fd) >= g_handles.size()) return ce::INVALID_HANDLE_VALUE;
  return g_handles[fd];
}

int ShimOpen(const char16_t* path, int flags) {
  // Writer-create makes a missing file only: an existing store, even one the
  // store cannot read, is never emptied by an open.
  ce::DWORD disposition = flags == kShimWriterCreate ? ce::OPEN_ALWAYS : ce::OPEN_EXISTING;
  ce::HANDLE h = ce::CreateFileW(path, ce::GENERIC_READ | ce::GENERIC_WRITE, ce::FILE_SHARE_READ, nullptr, disposition,
                                 ce::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == ce::INVALID_HANDLE_VALUE) return -1;
  std::lock_guard<std::mutex> lock(g_table_lock);
  // Lowest empty slot first: with descriptors 0 and 1 open, closing 0 makes the next open return 0
  // again.
  for (size_t i = 0; i < g_handles.size(); ++i) {
    if (g_handles[i] == ce::INVALID_HANDLE_VALUE) {
      g_handles[i] = h;
      return static_cast<int>(i);
    }
  }
  g_handles.push_back(h);
  return static_cast<int>(g_handles.size() - 1);
}

int ShimClose(int fd) {
  ce::HANDLE h = HandleOf(fd);
  if (h == ce::INVALID_HANDLE_VALUE) return -1;
  {
    std::lock_guard<std::mutex> lock(g_table_lock);
    // The slot is emptied before CloseHandle runs, so the descriptor is freed even when the close
    // itself fails.
    g_handles[fd] = ce::INVALID_HANDLE_VALUE;
  }
  return ce::CloseHandle(h) ? 0 : -1;
}

int64_t ShimRead(int fd, void* buffer, size_t count) {
  ce::DWORD done = 0;
  if (!ce::ReadFile(HandleOf(fd), buffer, static_cast<ce::DWORD>(count), &done, nullptr)) return -1;
  return done;
}

int64_t ShimWrite(int fd, const void* buffer, size_t count) {
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  size_t left = count;
  // WriteFile may write less than asked; the loop carries on from where it stopped and takes a
  // zero-byte write as failure, so a success always covers all count bytes.
  while (left > 0) {
    ce::DWORD done = 0;
    if (!ce::WriteFile(HandleOf(fd), bytes, static_cast<ce::DWORD>(left), &done, nullptr) || done == 0) return -1;
    bytes += done;
    left -= done;
  }
  return static_cast<int64_t>(count);
}

int64_t ShimLseek(int fd, int64_t offset, int whence) {
  if (whence != kShimSeekSet) ce::MessageBoxW(nullptr, u"Unknown seek type", u"Error in cehack:lseek()", ce::MB_OK);
  // The offset goes to SetFilePointer as a 32-bit LONG from the file's start, so only
  // 0..0x7FFFFFFF is accepted.
  if (offset < 0 || offset > 0x7FFFFFFF) return -1;
  ce::DWORD pos = ce::SetFilePointer(HandleOf(fd), static_cast<ce::LONG>(offset), nullptr, ce::FILE_BEGIN);
  if (pos == 0xFFFFFFFF) return -1;
  return pos;
}

int ShimFstat(int fd, ShimStat* out) {
  ce::DWORD size = ce::GetFileSize(HandleOf(fd), nullptr);
  if (size == 0xFFFFFFFF) return -1;
  *out = ShimStat{size, kShimBlockSize};
  return 0;
}

int ShimStatPath(const char16_t* path, ShimStat* out) {
  // Opened read-only and sharing writes, so the size can be read while another handle holds the
  // file open for writing.
  ce::HANDLE h = ce::CreateFileW(path, ce::GENERIC_READ, ce::FILE_SHARE_READ | ce::FILE_SHARE_WRITE, nullptr,
                                 ce::OPEN_EXISTING, ce::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == ce::INVALID_HANDLE_VALUE) return -1;
  ce::DWORD size = ce::GetFileSize(h, nullptr);
  ce::CloseHandle(h);
  if (size == 0xFFFFFFFF) return -1;
  *out = ShimStat{size, kShimBlockSize};
  return 0;
}

int ShimFsync(int) { return 0; }

int ShimUnlink(const char16_t* path) { return ce::DeleteFileW(path) ? 0 : -1; }

}  // namespace

const FileShim kFileShim = {ShimOpen,     ShimClose, ShimRead,  ShimWrite, ShimLseek,
                            ShimStatPath, ShimFstat, ShimFsync, ShimUnlink};

KvStore* ShimOpenStore(const std::u16string& path, bool create) {
  int fd = kFileShim.open(path.c_str(), create ? kShimWriterCreate : kShimWriter);
  if (fd < 0) return nullptr;
  ShimStat st{};
  // The layer's handle is closed right after fstat; the store reopens the same file through its
  // host path, by which time the open has already made a missing file (create) or refused one
  // (writer).
  int got = kFileShim.fstat(fd, &st);
  kFileShim.close(fd);
  std::string host;
  if (got != 0 || !ce::HostPath(path.c_str(), &host)) return nullptr;
  return KvOpen(host, create ? KvOpenMode::kWriterCreate : KvOpenMode::kWriter, st.block_size);
}

}  // namespace tallyo
