// The file, handle and resource forms of MemStream, on the platform's file
// and resource calls.

#include <cstdlib>

#include "game/media/stream/mem_stream.h"
#include "game/media/stream/stream_io.h"
#include "platform/ce/file.h"
#include "platform/ce/resource.h"

namespace {

long ReadFileOp(void* file, void* dest, uint32_t bytes) {
  ce::DWORD got = 0;
  if (!ce::ReadFile(static_cast<ce::HANDLE>(file), dest, bytes, &got, nullptr)) return -1;
  return static_cast<long>(got);
}

bool WriteFileOp(void* file, const void* src, uint32_t bytes) {
  ce::DWORD put = 0;
  return ce::WriteFile(static_cast<ce::HANDLE>(file), src, bytes, &put, nullptr) && put == bytes;
}

void SeekFileOp(void* file, long offset, int origin) {
  ce::SetFilePointer(static_cast<ce::HANDLE>(file), static_cast<ce::LONG>(offset), nullptr,
                     origin == 0 ? ce::FILE_BEGIN : origin == 1 ? ce::FILE_CURRENT : ce::FILE_END);
}

void CloseFileOp(void* file) { ce::CloseHandle(static_cast<ce::HANDLE>(file)); }

const StreamFileOps kFileOps = {ReadFileOp, WriteFileOp, SeekFileOp, CloseFileOp};

// Installed before main so that streams opened from memory can still be
// closed onto a file later.
const bool kInstalled = (g_streamFileOps = &kFileOps, true);

MemStream* NewStream() {
  (void)kInstalled;
  g_streamFileOps = &kFileOps;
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
        if (!have) *write = *m == 'w';
        have = true;
        break;
      case 'R':
        *direct = true;
        break;
      default:
        return false;
    }
  }
  return have;
}

// Reads exactly `count` bytes from `file` into a new buffer-owning stream.
MemStream* ReadWhole(ce::HANDLE file, uint32_t count) {
  MemStream* s = NewStream();
  if (!s) return nullptr;
  s->data = static_cast<uint8_t*>(std::malloc(count ? count : 1));
  ce::DWORD got = 0;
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
    s->data = static_cast<uint8_t*>(std::malloc(1024));
    if (!s->data) {
      std::free(s);
      return nullptr;
    }
    s->size = 1024;
    s->flags = kStreamWriting;
    if (path) {
      ce::HANDLE f = ce::CreateFileW(path, ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS,
                                     ce::FILE_ATTRIBUTE_NORMAL, nullptr);
      if (f == ce::INVALID_HANDLE_VALUE) {
        CloseStream(s);
        return nullptr;
      }
      s->file = f;
      s->flags |= kStreamWriteBack;
    }
    return s;
  }
  if (!path) return nullptr;
  ce::HANDLE f = ce::CreateFileW(path, ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr,
                                 ce::OPEN_EXISTING, ce::FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == ce::INVALID_HANDLE_VALUE) return nullptr;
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
  if (low != 0 && low != 0xFFFFFFFFu && high == 0) s = ReadWhole(f, low);
  ce::CloseHandle(f);
  return s;
}

MemStream* OpenStreamHandle(void* file, uint32_t count) {
  return ReadWhole(static_cast<ce::HANDLE>(file), count);
}

MemStream* OpenStreamResource(void* module, const char16_t* name, const char16_t* type) {
  ce::HRSRC r = ce::FindResourceW(static_cast<ce::HMODULE>(module), name, type);
  if (!r) return nullptr;
  ce::HGLOBAL g = ce::LoadResource(static_cast<ce::HMODULE>(module), r);
  void* bytes = g ? ce::LockResource(g) : nullptr;
  if (!bytes) return nullptr;
  MemStream* s = NewStream();
  if (!s) return nullptr;
  s->data = static_cast<uint8_t*>(bytes);
  s->size = ce::SizeofResource(static_cast<ce::HMODULE>(module), r);
  s->flags = kStreamBorrowed | kStreamResource;
  return s;
}
