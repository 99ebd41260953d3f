// Opening streams over files, open handles and the program's resources.

#include <cstdlib>

#include "game/media/stream/mem_stream.h"
#include "platform/ce/file.h"
#include "platform/ce/resource.h"

namespace {

// calloc zeroes every field; the file field is then set to the no-file marker, so the stream
// starts with no file.
MemStream* NewStream() {
  auto* s = static_cast<MemStream*>(std::calloc(1, sizeof(MemStream)));
  if (s) s->file = kNoStreamFile;
  return s;
}

// Parses the mode text: 'r' or 'w' (required), then optional 'b' or 't';
// 'R' asks for a direct stream. Blanks and tabs are ignored.
bool ParseMode(const char* mode, bool* write, bool* direct) {
  bool have = false;
  *write = *direct = false;
  for (const char* m = mode; m && *m; ++m) {
    switch (*m) {
      case ' ':
      case '\t':
      case 'b':
      case 't':
        break;
      case 'r':
      case 'w':
        // Only the first 'r' or 'w' counts, so "wr" opens for writing and "rw" for reading.
        if (!have) *write = *m == 'w';
        have = true;
        break;
      case 'R':
        *direct = true;
        break;
      default:
        // Any other character, such as 'a' or an upper-case 'W', rejects the whole mode.
        return false;
    }
  }
  return have;
}

// Reads exactly `count` bytes from `file` into a new buffer-owning stream.
MemStream* ReadWhole(ce::HANDLE file, uint32_t count) {
  MemStream* s = NewStream();
  if (!s) return nullptr;
  // At least 1 byte is allocated, so a count of 0 still gives a non-null buffer.
  s->data = static_cast<uint8_t*>(std::malloc(count ? count : 1));
  ce::DWORD got = 0;
  // A short read fails the whole call. CloseStream frees the buffer and the stream but leaves the
  // caller's handle open, because the stream never stored it.
  if (!s->data || !ce::ReadFile(file, s->data, count, &got, nullptr) || got != count) {
    CloseStream(s);
    return nullptr;
  }
  s->size = count;
  return s;
}

}  // namespace

MemStream* OpenStreamFile(const char16_t* path, const char* mode) {
  bool write = false, direct = false;
  if (!ParseMode(mode, &write, &direct)) return nullptr;
  if (write) {
    MemStream* s = NewStream();
    if (!s) return nullptr;
    // A write stream starts with an owned 1024-byte buffer. Nothing reaches the disk until
    // CloseStream writes the buffer back.
    s->data = static_cast<uint8_t*>(std::malloc(1024));
    if (!s->data) {
      std::free(s);
      return nullptr;
    }
    s->size = 1024;
    s->flags = kStreamWriting;
    // With a null path the stream lives in memory only, and its buffer can be taken with
    // StreamTakeBuffer.
    if (path) {
      ce::HANDLE f =
          ce::CreateFileW(path, ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS, ce::FILE_ATTRIBUTE_NORMAL, nullptr);
      if (f == ce::INVALID_HANDLE_VALUE) {
        // The file field is still the no-file marker here, so CloseStream only frees memory.
        CloseStream(s);
        return nullptr;
      }
      s->file = f;
      s->flags |= kStreamWriteBack;
    }
    return s;
  }
  if (!path) return nullptr;
  ce::HANDLE f = ce::CreateFileW(path, ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING,
                                 ce::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return nullptr;
  // A direct stream keeps the handle open, and CloseStream closes it later.
  if (direct) {
    MemStream* s = NewStream();
    if (!s) {
      ce::CloseHandle(f);
      return nullptr;
    }
    s->flags = kStreamDirect;
    s->file = f;
    return s;
  }
  ce::DWORD high = 0;
  ce::DWORD low = ce::GetFileSize(f, &high);
  MemStream* s = nullptr;
  // Empty files, a size error, and files of 4 GB or more all give null. The handle is closed in
  // every case, because ReadWhole has already copied the bytes.
  if (low != 0 && low != 0xFFFFFFFFu && high == 0) s = ReadWhole(f, low);
  ce::CloseHandle(f);
  return s;
}

MemStream* OpenStreamHandle(ce::HANDLE file, uint32_t count) { return ReadWhole(file, count); }

MemStream* OpenStreamResource(ce::HMODULE module, const char16_t* name, const char16_t* type) {
  ce::HRSRC r = ce::FindResourceW(module, name, type);
  if (!r) return nullptr;
  ce::HGLOBAL g = ce::LoadResource(module, r);
  void* bytes = g ? ce::LockResource(g) : nullptr;
  if (!bytes) return nullptr;
  MemStream* s = NewStream();
  if (!s) return nullptr;
  s->data = static_cast<uint8_t*>(bytes);
  s->size = ce::SizeofResource(module, r);
  // The resource bytes are borrowed, so CloseStream never frees them.
  s->flags = kStreamBorrowed | kStreamResource;
  return s;
}
