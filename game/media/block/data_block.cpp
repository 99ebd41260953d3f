/*
 * Finds the members of a data block by the hash of their upper-cased name, reading the
 * little-endian directory fields in place. FindInBlock looks up without knowing the block's size.
 * FindInBlockSized also checks that the directory fits and that the member starts inside the
 * block. Both share FindEntry and BlockMemberOffset.
 */
#include "game/media/block/data_block.h"

#include "game/media/hash/name_hash.h"

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

// Index of the first entry whose hash matches, or -1.
int FindEntry(const DataBlock* block, unsigned count, uint32_t hash) {
  // A linear scan, so with duplicate hashes the first entry wins.
  for (unsigned i = 0; i < count; ++i)
    if (U32(block + kBlockDirectoryOffset + i * kBlockEntryBytes) == hash) return static_cast<int>(i);
  return -1;
}

}  // namespace

BlockEntry BlockEntryAt(const DataBlock* block, unsigned i) {
  const uint8_t* e = block + kBlockDirectoryOffset + i * kBlockEntryBytes;
  // Bytes 0-3 hold the hash, 4-5 offsetHigh and 6-7 offsetLow.
  return {U32(e), U16(e + 4), U16(e + 6)};
}

size_t BlockMemberOffset(const DataBlock* block, const BlockEntry& e) {
  // Offsets count from the end of the directory. With 3 entries and high 1, low 100, this is 12 +
  // 24 + 65100 = 65136.
  return kBlockDirectoryOffset + kBlockEntryBytes * U16(block + kBlockCountOffset) +
         static_cast<size_t>(e.offsetHigh) * kBlockOffsetStep + e.offsetLow;
}

const uint8_t* FindInBlock(const DataBlock* block, const char* name) {
  if (!block) return nullptr;
  unsigned count = U16(block + kBlockCountOffset);
  if (count > kBlockMaxEntries) return nullptr;
  int i = FindEntry(block, count, NameHashUpper(name));
  if (i < 0) return nullptr;
  return block + BlockMemberOffset(block, BlockEntryAt(block, static_cast<unsigned>(i)));
}

unsigned BlockEntryCount(const DataBlock* block, size_t blockSize) {
  if (!block || blockSize < kBlockDirectoryOffset) return 0;
  return U16(block + kBlockCountOffset);
}

const uint8_t* FindInBlockSized(const DataBlock* block, size_t blockSize, const char* name, size_t* memberSize) {
  if (memberSize) *memberSize = 0;
  unsigned count = BlockEntryCount(block, blockSize);
  if (count == 0 || count > kBlockMaxEntries) return nullptr;
  // With 255 entries the directory needs 12 + 2040 = 2052 bytes.
  if (kBlockDirectoryOffset + count * kBlockEntryBytes > blockSize) return nullptr;
  int i = FindEntry(block, count, NameHashUpper(name));
  if (i < 0) return nullptr;
  size_t off = BlockMemberOffset(block, BlockEntryAt(block, static_cast<unsigned>(i)));
  // A member that starts at the very end would have no bytes at all.
  if (off >= blockSize) return nullptr;
  if (memberSize) *memberSize = blockSize - off;
  return block + off;
}
