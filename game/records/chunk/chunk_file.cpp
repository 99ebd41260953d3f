/*
 * Finds the first chunk with a given tag in a file or a memory block and returns a malloc'd copy
 * of its payload, unpacked with LzhufUnpackMemory when the header marks it as packed. Both entry
 * points fill a ChunkSource, whose read function hides whether the bytes come from a file handle
 * or from memory, and FindChunk walks the chunk headers through it. The caller frees the result,
 * and *length is 0 whenever null is returned.
 */
#include "game/records/chunk/chunk_file.h"

#include <cstdlib>
#include <cstring>

#include "common/bytes/byte_reader.h"
#include "game/media/lzhuf/lzhuf.h"
#include "platform/ce/file.h"

namespace {

// Where the chunks come from: a file or bytes in memory.
struct ChunkSource {
  // Returns true only when all `count` bytes starting at `offset` were obtained.
  bool (*read)(ChunkSource* self, uint32_t offset, void* out, uint32_t count);
  ce::HANDLE file;
  const uint8_t* bytes;
  uint32_t size;
};

bool ReadFromFile(ChunkSource* self, uint32_t offset, void* out, uint32_t count) {
  // SetFilePointer returns the new position, so any value other than `offset` means the seek
  // failed.
  if (ce::SetFilePointer(self->file, static_cast<ce::LONG>(offset), nullptr, ce::FILE_BEGIN) != offset) return false;
  ce::DWORD got = 0;
  return ce::ReadFile(self->file, out, count, &got, nullptr) && got == count;
}

bool ReadFromMemory(ChunkSource* self, uint32_t offset, void* out, uint32_t count) {
  // The check is written as a subtraction, so offset + count cannot overflow.
  if (offset > self->size || count > self->size - offset) return false;
  std::memcpy(out, self->bytes + offset, count);
  return true;
}

// Walks the chunks from the start. A header or a payload that would reach
// past the end ends the search: nothing is read beyond the source.
uint8_t* FindChunk(ChunkSource* source, uint32_t tag, uint32_t* length) {
  *length = 0;
  const uint64_t size = source->size;
  uint64_t offset = 0;
  // The offsets are 64-bit, so the header size plus a payload length near 4 GB cannot wrap.
  while (offset + kChunkHeaderBytes <= size) {
    uint8_t header[kChunkHeaderBytes];
    if (!source->read(source, static_cast<uint32_t>(offset), header, kChunkHeaderBytes)) return nullptr;
    ByteReader fields(header, kChunkHeaderBytes);
    // The header holds three 32-bit fields in this order: payload length, packed marker, tag.
    const uint32_t payloadBytes = fields.U32();
    const uint32_t packed = fields.U32();
    const uint32_t chunkTag = fields.U32();
    const uint64_t payloadAt = offset + kChunkHeaderBytes;
    // A chunk that claims more bytes than remain ends the whole search instead of being skipped.
    if (payloadAt + payloadBytes > size) return nullptr;
    if (chunkTag != tag) {
      // Non-matching chunks are skipped by their payload length, with no padding between chunks.
      offset = payloadAt + payloadBytes;
      continue;
    }
    // At least 1 byte is allocated, so an empty unpacked payload still returns a non-null buffer
    // with length 0.
    auto* payload = static_cast<uint8_t*>(std::malloc(payloadBytes == 0 ? 1 : payloadBytes));
    if (payload == nullptr) return nullptr;
    if (!source->read(source, static_cast<uint32_t>(payloadAt), payload, payloadBytes)) {
      std::free(payload);
      return nullptr;
    }
    // A packed field of zero means the payload is stored as is. Any other value means it is
    // unpacked, and the packed copy is freed.
    if (packed == 0) {
      *length = payloadBytes;
      return payload;
    }
    uint32_t unpackedBytes = 0;
    uint8_t* unpacked = LzhufUnpackMemory(payload, payloadBytes, &unpackedBytes);
    std::free(payload);
    if (unpacked == nullptr) return nullptr;
    *length = unpackedBytes;
    return unpacked;
  }
  return nullptr;
}

}  // namespace

uint8_t* ReadChunk(const ce::WCHAR* path, uint32_t tag, uint32_t* length) {
  *length = 0;
  ce::HANDLE file =
      ce::CreateFileW(path, ce::GENERIC_READ, ce::FILE_SHARE_READ, nullptr, ce::OPEN_EXISTING, 0, nullptr);
  if (file == ce::INVALID_HANDLE_VALUE) return nullptr;
  ce::DWORD high = 0;
  const ce::DWORD size = ce::GetFileSize(file, &high);
  uint8_t* result = nullptr;
  // A file of 4 GB or more is no course file: it is refused whole.
  if (size != 0 && size != 0xFFFFFFFF && high == 0) {
    ChunkSource source{ReadFromFile, file, nullptr, size};
    result = FindChunk(&source, tag, length);
  }
  ce::CloseHandle(file);
  return result;
}

uint8_t* ReadChunkMemory(const uint8_t* bytes, uint32_t size, uint32_t tag, uint32_t* length) {
  *length = 0;
  // Null or empty memory is refused before a source is built.
  if (bytes == nullptr || size == 0) return nullptr;
  // ReadFromMemory never uses the file field, so it holds the no-file value.
  ChunkSource source{ReadFromMemory, ce::INVALID_HANDLE_VALUE, bytes, size};
  return FindChunk(&source, tag, length);
}
