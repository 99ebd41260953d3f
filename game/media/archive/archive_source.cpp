/*
 * Implements the two byte sources: one over a caller's memory block and one over a host file
 * opened in binary mode and sized by seeking to its end. Both check the requested range against
 * the size before touching data, so a read running past the end fails instead of coming back
 * short.
 */
#include "game/media/archive/archive_source.h"

#include <cstring>

ArchiveSource::~ArchiveSource() = default;

MemoryArchiveSource::MemoryArchiveSource(const void* data, size_t size)
    : data_(static_cast<const uint8_t*>(data)), size_(data ? size : 0) {}

uint64_t MemoryArchiveSource::Size() { return size_; }

bool MemoryArchiveSource::ReadAt(uint64_t offset, void* dst, size_t n) {
  // Testing n against size_ - offset only after offset <= size_ keeps the subtraction from
  // wrapping; e.g. offset size_ with n 1 fails, and n 0 there succeeds.
  if (offset > size_ || n > size_ - offset) return false;
  if (n) std::memcpy(dst, data_ + offset, n);
  return true;
}

HostFileArchiveSource::HostFileArchiveSource(const std::string& path) : file_(path, std::ios::binary) {
  // A file that did not open, or whose end position cannot be read, leaves open_ false and size_
  // 0.
  if (!file_) return;
  file_.seekg(0, std::ios::end);
  std::streamoff end = file_.tellg();
  if (end < 0) return;
  size_ = static_cast<uint64_t>(end);
  open_ = true;
}

uint64_t HostFileArchiveSource::Size() { return size_; }

bool HostFileArchiveSource::ReadAt(uint64_t offset, void* dst, size_t n) {
  if (!open_ || offset > size_ || n > size_ - offset) return false;
  if (n == 0) return true;
  // Clears eof or fail flags left by an earlier read, so this seek and read can proceed.
  file_.clear();
  file_.seekg(static_cast<std::streamoff>(offset));
  file_.read(static_cast<char*>(dst), static_cast<std::streamsize>(n));
  // A read that delivers fewer bytes than asked reports false.
  return file_.gcount() == static_cast<std::streamsize>(n);
}
