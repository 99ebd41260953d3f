#include "game/media/archive/rar_blocks.h"

#include <cstring>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "game/media/archive/crc32.h"

namespace {

constexpr uint8_t kMarker[7] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
constexpr size_t kBaseSize = 7;        // crc, type, flags, size
constexpr size_t kMainFixedSize = 13;  // what the main header CRC covers
constexpr size_t kFileFixedSize = 32;
constexpr size_t kFileLargeSize = 40;  // with the high halves of both sizes
constexpr size_t kCommentFixedSize = 13;
constexpr uint16_t kLongBlock = 0x8000;  // ADD_SIZE follows the base

enum : uint8_t {
  kBlockMain = 0x73,
  kBlockFile = 0x74,
  kBlockComment = 0x75,
  kBlockSubBlock = 0x77,
  kBlockRecovery = 0x78,
  kBlockEnd = 0x7B,
};

// Header CRCs are the low half of the CRC-32 of the header after the CRC field.
bool HeaderCrcIs(const std::vector<uint8_t>& h, size_t end) {
  return (Crc32(0, h.data() + 2, end - 2) & 0xFFFF) == LoadU16(h.data());
}

// The CRC of a header and the data that follows it (old sub-blocks).
bool HeaderAndDataCrcIs(ArchiveSource& src, const std::vector<uint8_t>& h, uint64_t dataOffset, uint64_t dataSize) {
  uint32_t crc = Crc32(0, h.data() + 2, h.size() - 2);
  uint8_t chunk[4096];
  while (dataSize > 0) {
    size_t n = dataSize < sizeof chunk ? size_t(dataSize) : sizeof chunk;
    if (!src.ReadAt(dataOffset, chunk, n)) return false;
    crc = Crc32(crc, chunk, n);
    dataOffset += n;
    dataSize -= n;
  }
  return (crc & 0xFFFF) == LoadU16(h.data());
}

// Reads the whole header at pos into h; false when it cannot be a header.
bool ReadHeader(ArchiveSource& src, uint64_t pos, uint64_t fileSize, std::vector<uint8_t>& h) {
  uint8_t base[kBaseSize];
  if (fileSize - pos < kBaseSize || !src.ReadAt(pos, base, kBaseSize)) return false;
  uint16_t size = LoadU16(base + 5);
  if (size < kBaseSize || size > fileSize - pos) return false;
  h.resize(size);
  return src.ReadAt(pos, h.data(), size);
}

// Fills e from a file header; false when the header is inconsistent.
bool ParseFileHeader(const std::vector<uint8_t>& h, uint64_t pos, RarEntry& e) {
  if (h.size() < kFileFixedSize) return false;
  const uint8_t* p = h.data();
  e.headerOffset = pos;
  e.flags = LoadU16(p + 3);
  e.packSize = LoadU32(p + 7);
  e.unpSize = LoadU32(p + 11);
  e.hostOs = p[15];
  e.crc = LoadU32(p + 16);
  e.unpVer = p[24];
  e.method = p[25];
  size_t nameSize = LoadU16(p + 26);
  size_t fixed = kFileFixedSize;
  if (e.flags & kRarFileLarge) {
    if (h.size() < kFileLargeSize) return false;
    e.packSize |= uint64_t(LoadU32(p + 32)) << 32;
    e.unpSize |= uint64_t(LoadU32(p + 36)) << 32;
    fixed = kFileLargeSize;
  }
  if (nameSize > h.size() - fixed) return false;
  // An embedded file comment follows the name and is not covered.
  if (!HeaderCrcIs(h, (e.flags & kRarFileComment) ? fixed + nameSize : h.size())) return false;
  // Names with a Unicode form hold the OEM name, a 0 byte, then the encoded
  // Unicode name; the OEM part is the one matched.
  const char* name = reinterpret_cast<const char*>(p + fixed);
  const void* zero = std::memchr(name, 0, nameSize);
  e.name.assign(name, zero ? static_cast<const char*>(zero) - name : nameSize);
  e.dataOffset = pos + h.size();
  return true;
}

// Checks a block that is skipped; each kind covers its own span.
bool OtherBlockCrcOk(ArchiveSource& src, const std::vector<uint8_t>& h, uint8_t type, uint64_t dataOffset,
                     uint64_t dataSize) {
  switch (type) {
    case kBlockSubBlock:
      return HeaderAndDataCrcIs(src, h, dataOffset, dataSize);
    case kBlockComment:
      return h.size() >= kCommentFixedSize && HeaderCrcIs(h, kCommentFixedSize);
    case kBlockRecovery:
    case kBlockEnd:
      return HeaderCrcIs(h, h.size());
    default:
      // Old authenticity and signature blocks: either span is accepted.
      return HeaderCrcIs(h, h.size()) || HeaderAndDataCrcIs(src, h, dataOffset, dataSize);
  }
}

}  // namespace

bool RarIsDirectory(const RarEntry& e) { return (e.flags & kRarFileDirectoryMask) == kRarFileDirectoryMask; }

RarWalkResult RarWalkEntries(ArchiveSource& src, RarEntryVisitor visit, void* context, uint16_t* mainFlags) {
  uint64_t fileSize = src.Size();
  uint8_t marker[sizeof kMarker];
  if (fileSize < sizeof kMarker || !src.ReadAt(0, marker, sizeof marker) ||
      std::memcmp(marker, kMarker, sizeof kMarker) != 0)
    return RarWalkResult::kDamaged;

  std::vector<uint8_t> h;
  uint64_t pos = sizeof kMarker;
  if (!ReadHeader(src, pos, fileSize, h) || h[2] != kBlockMain || h.size() < kMainFixedSize)
    return RarWalkResult::kDamaged;
  uint16_t flags = LoadU16(h.data() + 3);
  // An embedded archive comment follows the fixed part and is not covered.
  if (!HeaderCrcIs(h, (flags & kRarMainComment) ? kMainFixedSize : h.size())) return RarWalkResult::kDamaged;
  if (flags & kRarMainEncryptedHeaders) return RarWalkResult::kDamaged;
  if (mainFlags) *mainFlags = flags;
  pos += h.size();

  // Every block moves pos forward by at least its 7-byte base, so the walk
  // ends within fileSize / 7 steps.
  RarEntry e;
  while (pos < fileSize) {
    if (!ReadHeader(src, pos, fileSize, h)) return RarWalkResult::kDamaged;
    uint8_t type = h[2];
    if (type == kBlockFile) {
      if (!ParseFileHeader(h, pos, e)) return RarWalkResult::kDamaged;
      if (e.packSize > fileSize - e.dataOffset) return RarWalkResult::kDamaged;
      if (visit(context, e)) return RarWalkResult::kStopped;
      pos = e.dataOffset + e.packSize;
      continue;
    }
    uint16_t blockFlags = LoadU16(h.data() + 3);
    uint64_t dataSize = 0;
    if (blockFlags & kLongBlock) {
      if (h.size() < kBaseSize + 4) return RarWalkResult::kDamaged;
      dataSize = LoadU32(h.data() + kBaseSize);
    }
    uint64_t dataOffset = pos + h.size();
    if (dataSize > fileSize - dataOffset) return RarWalkResult::kDamaged;
    if (!OtherBlockCrcOk(src, h, type, dataOffset, dataSize)) return RarWalkResult::kDamaged;
    if (type == kBlockEnd) break;
    pos = dataOffset + dataSize;
  }
  return RarWalkResult::kEnd;
}

bool RarNamesMatch(const char* wanted, const std::string& stored) {
  auto fold = [](unsigned char c) -> unsigned char {
    if (c == '\\' || c == '/') return '_';
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    return c;
  };
  size_t n = std::strlen(wanted);
  if (n != stored.size()) return false;
  for (size_t i = 0; i < n; ++i)
    if (fold(static_cast<unsigned char>(wanted[i])) != fold(static_cast<unsigned char>(stored[i]))) return false;
  return true;
}
