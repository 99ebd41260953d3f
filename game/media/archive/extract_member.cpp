/*
 * Reads game data out of an archive on the handheld: a file-backed source opens the path through
 * the platform's wide-character file API, and the RAR extractor reads it by offset. The source
 * lives on the stack inside ExtractMember, so its handle closes when extraction ends.
 */
#include "game/media/archive/extract_member.h"

#include <string>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_extract.h"
#include "platform/ce/file.h"
#include "platform/ce/text.h"

namespace {

// An archive file of the handheld, open for reading while it lives.
class DeviceFileSource : public ArchiveSource {
 public:
  explicit DeviceFileSource(const char* path) {
    std::u16string wide = ce::AnsiToWide(path);
    file_ =
        ce::CreateFileW(wide.c_str(), ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
    if (file_ == ce::INVALID_HANDLE_VALUE) return;
    ce::DWORD high = 0;
    ce::DWORD low = ce::GetFileSize(file_, &high);
    // A low half of INVALID_FILE_SIZE counts as failure only with a zero high half; size_ then
    // stays 0 and ReadAt refuses any nonempty read.
    if (low == ce::INVALID_FILE_SIZE && high == 0) return;
    size_ = uint64_t(high) << 32 | low;
  }
  ~DeviceFileSource() override {
    if (file_ != ce::INVALID_HANDLE_VALUE) ce::CloseHandle(file_);
  }
  bool IsOpen() const { return file_ != ce::INVALID_HANDLE_VALUE; }
  uint64_t Size() override { return size_; }

  bool ReadAt(uint64_t offset, void* dst, size_t n) override {
    // Testing offset first keeps size_ - offset from wrapping.
    if (!IsOpen() || offset > size_ || n > size_ - offset) return false;
    ce::LONG high = ce::LONG(offset >> 32);
    // The failure value is also a legal low half, so a match counts as failure only when it was
    // not the requested offset.
    if (ce::SetFilePointer(file_, ce::LONG(uint32_t(offset)), &high, ce::FILE_BEGIN) == ce::INVALID_SET_FILE_POINTER &&
        uint32_t(offset) != ce::INVALID_SET_FILE_POINTER)
      return false;
    uint8_t* p = static_cast<uint8_t*>(dst);
    while (n > 0) {
      ce::DWORD want = n > 0x10000000 ? 0x10000000 : ce::DWORD(n);
      ce::DWORD got = 0;
      if (!ce::ReadFile(file_, p, want, &got, nullptr) || got == 0) return false;
      p += got;
      n -= got;
    }
    return true;
  }

 private:
  ce::HANDLE file_ = ce::INVALID_HANDLE_VALUE;
  uint64_t size_ = 0;
};

}  // namespace

void* ExtractMember(uint32_t* size, const char* member, const char* archivePath, const char* /*password*/) {
  uint32_t length = 0;
  void* data = nullptr;
  if (member && archivePath) {
    DeviceFileSource src(archivePath);
    if (src.IsOpen()) data = RarExtract(src, member, &length);
  }
  if (size) *size = data ? length : 0;
  return data;
}
