/*
 * Writes a record file by writing a temporary path + "~", flushing it and moving it over the
 * target. It also reads a whole file into a vector under a size cap, and tells a file from a
 * folder. Each function opens and closes its own handle and returns 1 or 0.
 */
#include "game/records/safefile/safe_file.h"

#include <string>

#include "platform/ce/file.h"

int WriteFileWhole(const ce::WCHAR* path, const void* bytes, uint32_t size) {
  const std::u16string temp = std::u16string(path) + u"~";
  ce::HANDLE file = ce::CreateFileW(temp.c_str(), ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, 0, nullptr);
  if (file == ce::INVALID_HANDLE_VALUE) return 0;
  ce::DWORD written = 0;
  // A short write or a failed flush counts as failure, so a partly written temporary file never
  // replaces the target.
  const bool complete =
      ce::WriteFile(file, bytes, size, &written, nullptr) && written == size && ce::FlushFileBuffers(file);
  ce::CloseHandle(file);
  if (!complete || !ce::MoveFileExW(temp.c_str(), path, ce::MOVEFILE_REPLACE_EXISTING | ce::MOVEFILE_WRITE_THROUGH)) {
    // Whenever the write or the move fails, the temporary file is deleted so no stray "~" file
    // stays beside the record.
    ce::DeleteFileW(temp.c_str());
    return 0;
  }
  return 1;
}

int ReadFileWhole(const ce::WCHAR* path, uint32_t maxBytes, std::vector<uint8_t>* out) {
  ce::HANDLE file =
      ce::CreateFileW(path, ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (file == ce::INVALID_HANDLE_VALUE) return 0;
  ce::DWORD high = 0;
  const ce::DWORD size = ce::GetFileSize(file, &high);
  int ok = 0;
  // A nonzero high word refuses files of 4 GiB or more, just as size must not exceed maxBytes.
  if (size != ce::INVALID_FILE_SIZE && high == 0 && size <= maxBytes) {
    out->assign(size, 0);
    ce::DWORD got = 0;
    // An empty file skips ReadFile, and got stays 0, which equals size.
    ok = (size == 0 || ce::ReadFile(file, out->data(), size, &got, nullptr)) && got == size;
  }
  ce::CloseHandle(file);
  // On failure the vector is left empty, never half-filled.
  if (!ok) out->clear();
  return ok;
}

int FileExists(const ce::WCHAR* path) {
  const ce::DWORD attributes = ce::GetFileAttributesW(path);
  return attributes != ce::INVALID_FILE_ATTRIBUTES && !(attributes & ce::FILE_ATTRIBUTE_DIRECTORY);
}
