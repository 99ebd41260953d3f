// The block structure of the data file (RAR up to version 2.0): the marker,
// the main header, file headers and the other blocks that are skipped.
// The walk checks every header CRC and every size against the file, and
// hands each file entry to a visitor in archive order.
#pragma once

#include <cstdint>
#include <string>

#include "game/media/archive/archive_source.h"

// File header flags.
enum : uint16_t {
  kRarFileSplitBefore = 0x0001,
  kRarFileSplitAfter = 0x0002,
  kRarFileEncrypted = 0x0004,
  kRarFileComment = 0x0008,
  kRarFileSolid = 0x0010,  // continues the previous member's window and tables
  kRarFileDirectoryMask = 0x00E0,
  kRarFileLarge = 0x0100,
  kRarFileUnicodeName = 0x0200,
};

// Main header flags.
enum : uint16_t {
  kRarMainComment = 0x0002,
  kRarMainSolid = 0x0008,
  kRarMainEncryptedHeaders = 0x0080,
};

constexpr uint8_t kRarMethodStored = 0x30;

struct RarEntry {
  uint64_t headerOffset;
  uint64_t dataOffset;
  uint64_t packSize;
  uint64_t unpSize;
  uint32_t crc;
  uint16_t flags;
  uint8_t unpVer;
  uint8_t method;
  uint8_t hostOs;
  std::string name;  // the stored (OEM) name, without any Unicode part
};

bool RarIsDirectory(const RarEntry& e);

enum class RarWalkResult {
  kStopped,  // the visitor asked to stop
  kEnd,      // every block was read
  kDamaged,  // not an archive, a bad CRC, a size past the end, a read error
};

// Returns true to stop the walk.
using RarEntryVisitor = bool (*)(void* context, const RarEntry& entry);

// mainFlags (may be null) receives the main header flags.
RarWalkResult RarWalkEntries(ArchiveSource& src, RarEntryVisitor visit, void* context, uint16_t* mainFlags);

// The archive's name rule: every "\" and "/" becomes "_", ASCII letters are
// upper-cased, then the names must be equal byte for byte.
bool RarNamesMatch(const char* wanted, const std::string& stored);
