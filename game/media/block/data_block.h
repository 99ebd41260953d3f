// DataBlock: a block of the data file, extracted whole, whose members
// (pictures and sounds) are found by the hash of their upper-cased name and
// used in place.
#pragma once

#include <cstddef>
#include <cstdint>

// Layout of a block (little-endian): 10 header bytes the reader ignores, a
// 16-bit entry count, `count` directory entries, then the payload area.
constexpr size_t kBlockCountOffset = 10;
constexpr size_t kBlockDirectoryOffset = 12;
constexpr size_t kBlockEntryBytes = 8;
constexpr unsigned kBlockMaxEntries = 255;
// A member's payload offset is offsetHigh x 65000 + offsetLow.
constexpr uint32_t kBlockOffsetStep = 65000;

using DataBlock = uint8_t;

struct BlockEntry {
  uint32_t hash;
  uint16_t offsetHigh;
  uint16_t offsetLow;
};

// The member named `name` (any case), or null when the block is absent, the
// name is not in the directory or the directory holds more than 255 entries.
// The pointer lives as long as the block. No size is known here, so the
// pointer is trusted; prefer FindInBlockSized for blocks read from files.
const uint8_t* FindInBlock(const DataBlock* block, const char* name);

// As FindInBlock, but for a block of `blockSize` bytes: a directory that does
// not fit, or an entry pointing at or past the block's end, gives null. On
// success *memberSize (if given) receives the bytes from the member's start
// to the block's end, the most the member may use.
const uint8_t* FindInBlockSized(const DataBlock* block, size_t blockSize, const char* name, size_t* memberSize);

// Directory access for tools: the entry count (0 when the block is too short)
// and entry i.
unsigned BlockEntryCount(const DataBlock* block, size_t blockSize);
BlockEntry BlockEntryAt(const DataBlock* block, unsigned i);
// Byte offset of an entry's member from the block's start.
size_t BlockMemberOffset(const DataBlock* block, const BlockEntry& e);
