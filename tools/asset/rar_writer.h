// Writes the game's data file: a RAR archive in the format of versions up to
// 2.0 with stored (uncompressed) members. Layout: the 7-byte marker block,
// a 13-byte main header, then per member a file header (CRC of the header,
// type 0x74, sizes, host, CRC-32 of the data, a fixed date, unpack version
// 20, method 0x30 "store", name) followed by the member's bytes.
#pragma once

#include <string>
#include <vector>

#include "tools/asset/picture_codec.h"

namespace asset {

struct RarMember {
  std::string name;  // as the game asks for it, with backslashes
  Bytes data;
};

// Every field is fixed or derived from the members, so equal members give
// equal bytes.
Bytes WriteRar(const std::vector<RarMember>& members);

inline constexpr uint8_t kRarMarker[7] = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};
inline constexpr uint8_t kRarMainHead = 0x73;
inline constexpr uint8_t kRarFileHead = 0x74;
inline constexpr uint8_t kRarUnpackVersion = 20;
inline constexpr uint8_t kRarMethodStore = 0x30;
// 2004-06-01 12:00:00 as a DOS date and time: members carry no build time.
inline constexpr uint32_t kRarFixedTime = (12481u << 16) | 24576u;

uint32_t Crc32(const uint8_t* data, size_t size);

}  // namespace asset
