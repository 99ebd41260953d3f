// FileShim: the POSIX-style file layer the key/value store runs on, over the
// handheld's files. It decides how the store file is opened (read/write,
// shared for reading, open-existing for writer mode, created when missing
// for writer-create mode), allows absolute seeks only, and gives the block
// size, 600 bytes, with which a new store is laid out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallyo {

struct KvStore;

constexpr int kShimBlockSize = 600;

enum ShimOpenFlags : int { kShimWriter = 0, kShimWriterCreate = 1 };
enum ShimWhence : int { kShimSeekSet = 0, kShimSeekCur = 1, kShimSeekEnd = 2 };

struct ShimStat {
  int64_t size;
  int block_size;
};

// The routine slots of the file layer; descriptors are small numbers.
struct FileShim {
  int (*open)(const char16_t* path, int flags);                // descriptor or -1
  int (*close)(int fd);                                        // 0 or -1
  int64_t (*read)(int fd, void* buffer, size_t count);         // bytes read or -1
  int64_t (*write)(int fd, const void* buffer, size_t count);  // all bytes or -1
  int64_t (*lseek)(int fd, int64_t offset, int whence);        // new position or -1
  int (*stat)(const char16_t* path, ShimStat* out);            // 0 or -1
  int (*fstat)(int fd, ShimStat* out);                         // 0 or -1
  int (*fsync)(int fd);                                        // always 0
  int (*unlink)(const char16_t* path);                         // 0 or -1
};

extern const FileShim kFileShim;

// Opens the store at the handheld path `path`: the file layer opens (or, with
// `create`, creates when missing) the file and gives the block size; the
// store then works on the same file through the device's host path. The
// key/value store does its own reads, writes and seeks on a descriptor and
// has no slots for another file layer, so it is handed the host file that
// the device maps the handheld path to, opened in the mode the layer chose.
KvStore* ShimOpenStore(const std::u16string& path, bool create);

}  // namespace tallyo
