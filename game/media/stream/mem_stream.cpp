/*
 * Implements the MemStream operations: reading, writing, single bytes, seeking, closing and
 * detaching the buffer. A stream either borrows a caller's fixed buffer, owns a malloc'd buffer
 * that StreamGrow enlarges as writes go past its end, or, when kStreamDirect is set, passes reads
 * straight to its file. CloseStream writes an owned write-back buffer to the file up to pos,
 * closes the handle, and frees whatever the stream owns.
 */
#include "game/media/stream/mem_stream.h"

#include <cstdlib>
#include <cstring>

#include "platform/ce/file.h"

namespace {

// A null handle and the all-ones handle both count as having no file.
bool HasFile(const MemStream* s) { return s->file != kNoStreamFile && s->file != nullptr; }

}  // namespace

MemStream* OpenStreamMemory(void* buffer, uint32_t length, const char* mode) {
  auto* s = static_cast<MemStream*>(std::calloc(1, sizeof(MemStream)));
  if (!s) return nullptr;
  s->data = static_cast<uint8_t*>(buffer);
  s->size = length;
  s->flags = kStreamBorrowed;
  s->file = kNoStreamFile;
  // The first 'r' or 'w' decides the mode and every other character is skipped, so a memory stream
  // is never direct.
  for (const char* m = mode; m && *m; ++m) {
    if (*m == 'r') break;
    if (*m == 'w') {
      s->flags |= kStreamWriting;
      break;
    }
  }
  return s;
}

bool StreamGrow(MemStream* s, uint32_t needed) {
  // A borrowed buffer never grows, so a write succeeds only if it fits inside the length it was
  // given.
  if (s->flags & kStreamBorrowed) return needed <= s->size;
  if (needed <= s->size && s->data) return true;
  // An owned buffer grows to the needed size plus 1024 spare bytes. Example: pos 1024 plus a
  // 10-byte write needs 1034 and allocates 2058. With no buffer yet, exactly the needed size is
  // allocated, with a minimum of 1 byte.
  uint64_t want = s->data ? static_cast<uint64_t>(needed) + 1024 : needed;
  uint8_t* grown = want > UINT32_MAX ? nullptr : static_cast<uint8_t*>(std::realloc(s->data, want ? want : 1));
  // If growth fails, the old buffer is freed and the stream is left empty, so every later write
  // fails too.
  if (!grown) {
    std::free(s->data);
    s->data = nullptr;
    s->size = 0;
    return false;
  }
  s->data = grown;
  s->size = static_cast<uint32_t>(want);
  return true;
}

size_t StreamRead(MemStream* s, void* dest, size_t elemSize, size_t count) {
  if (!s || elemSize == 0) return 0;
  uint64_t want = static_cast<uint64_t>(elemSize) * count;
  if (s->flags & kStreamDirect) {
    ce::DWORD got = 0;
    // On the direct path the result is the byte count ReadFile reports.
    if (!HasFile(s) || want > UINT32_MAX || !ce::ReadFile(s->file, dest, static_cast<ce::DWORD>(want), &got, nullptr))
      return 0;
    return got;
  }
  if (!s->data || s->pos >= s->size) return 0;
  uint32_t left = s->size - s->pos;
  // Example: with 10 bytes left, elemSize 4 and count 3, all 10 bytes are copied and 2 is
  // returned.
  size_t bytes = want > left ? left : static_cast<size_t>(want);
  std::memcpy(dest, s->data + s->pos, bytes);
  s->pos += static_cast<uint32_t>(bytes);
  // A trailing part-element is copied but not counted.
  return bytes / elemSize;
}

size_t StreamWrite(MemStream* s, const void* src, size_t elemSize, size_t count) {
  if (!s || (!s->data && (s->flags & kStreamBorrowed))) return 0;
  uint64_t bytes = static_cast<uint64_t>(elemSize) * count;
  uint64_t needed = s->pos + bytes;
  // For a write stream pos is also the length, so the needed size is pos plus the new bytes.
  if (needed > UINT32_MAX || !StreamGrow(s, static_cast<uint32_t>(needed)) || !s->data) return 0;
  std::memcpy(s->data + s->pos, src, static_cast<size_t>(bytes));
  s->pos = static_cast<uint32_t>(needed);
  return count;
}

int StreamGetByte(MemStream* s) {
  if (!s || !s->data || s->pos >= s->size) return -1;
  return s->data[s->pos++];
}

int StreamPutByte(MemStream* s, int byte) {
  // Refusing pos == UINT32_MAX keeps pos + 1 from wrapping to 0.
  if (!s || s->pos == UINT32_MAX || !StreamGrow(s, s->pos + 1) || !s->data) return -1;
  s->data[s->pos++] = static_cast<uint8_t>(byte);
  return byte & 0xff;
}

int StreamSeek(MemStream* s, long offset, int origin) {
  if (!s || (s->flags & kStreamWriting)) return -1;
  if (s->flags & kStreamDirect) {
    if (HasFile(s))
      ce::SetFilePointer(s->file, static_cast<ce::LONG>(offset), nullptr,
                         origin == 0   ? ce::FILE_BEGIN
                         : origin == 1 ? ce::FILE_CURRENT
                                       : ce::FILE_END);
    // A direct seek returns 0 whatever SetFilePointer reports.
    return 0;
  }
  int64_t p = s->pos;
  if (origin == 0)
    p = offset;
  else if (origin == 1)
    p += offset;
  else if (origin == 2)
    p = static_cast<int64_t>(s->size) - offset;
  if (p < 0) p = 0;
  // The position is clamped to 0..size, so seeking to -5 lands at 0 and seeking past the end lands
  // at size.
  if (p > s->size) p = s->size;
  s->pos = static_cast<uint32_t>(p);
  return 0;
}

uint32_t StreamTell(const MemStream* s) { return s ? s->pos : 0; }

void CloseStream(MemStream* s) {
  if (!s) return;
  if (HasFile(s)) {
    ce::DWORD written = 0;
    // Only pos bytes are written, which is the written length and not the allocated size.
    if ((s->flags & kStreamWriteBack) && s->data) ce::WriteFile(s->file, s->data, s->pos, &written, nullptr);
    ce::CloseHandle(s->file);
  }
  if (!(s->flags & kStreamBorrowed)) std::free(s->data);
  std::free(s);
}

uint8_t* StreamTakeBuffer(MemStream* s) {
  if (!s) return nullptr;
  uint8_t* data = (s->flags & kStreamBorrowed) ? nullptr : s->data;
  s->data = nullptr;
  // Marking the stream borrowed and nulling data keeps CloseStream from freeing the buffer that is
  // being handed out.
  s->flags |= kStreamBorrowed;
  CloseStream(s);
  return data;
}
