// Random-access byte sources that the archive reader pulls from: the data
// file on the handheld, a file of the host computer (tools and tests) or a
// buffer in memory (fuzzing, tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

struct ArchiveSource {
  virtual ~ArchiveSource();
  virtual uint64_t Size() = 0;
  // Reads exactly n bytes at offset; false when they are not all there.
  virtual bool ReadAt(uint64_t offset, void* dst, size_t n) = 0;
};

// A caller's buffer; the source never copies or frees it.
class MemoryArchiveSource : public ArchiveSource {
 public:
  MemoryArchiveSource(const void* data, size_t size);
  uint64_t Size() override;
  bool ReadAt(uint64_t offset, void* dst, size_t n) override;

 private:
  const uint8_t* data_;
  size_t size_;
};

// A file of the host computer, opened for reading on construction.
class HostFileArchiveSource : public ArchiveSource {
 public:
  explicit HostFileArchiveSource(const std::string& path);
  bool IsOpen() const { return open_; }
  uint64_t Size() override;
  bool ReadAt(uint64_t offset, void* dst, size_t n) override;

 private:
  std::ifstream file_;
  uint64_t size_ = 0;
  bool open_ = false;
};
