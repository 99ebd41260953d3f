// The keys and values of the score database inside the key/value store:
// "SDBINFO" (the account), "SI_LIST" (section ids), "S"+id (a section's
// header) and "S"+id+"-"+item id (an item). All numbers little-endian,
// all text NUL-terminated UTF-16.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tallyo {

using Bytes = std::string;  // a key or value of the store, byte for byte

constexpr char kAccountKey[] = "SDBINFO";
constexpr char kSectionListKey[] = "SI_LIST";

constexpr size_t kAccountRecordSize = 550;
constexpr size_t kUserNameBytes = 510;  // at most 254 characters and NUL
constexpr size_t kUserNameUnits = 255;  // caller's buffer
constexpr size_t kPasswordBytes = 40;   // at most 19 characters and NUL
constexpr size_t kPasswordUnits = 20;
constexpr size_t kSectionHeaderSize = 524;
constexpr size_t kDescriptionBytes = 512;  // at most 255 characters and NUL
constexpr size_t kDescriptionUnits = 256;
constexpr size_t kItemHeaderSize = 8;
constexpr uint32_t kFlagSynced = 1;

struct AccountRecord {
  std::u16string user;
  std::u16string password;
};

struct SectionHeader {
  uint32_t item_size = 0;
  uint32_t item_count = 0;
  uint32_t next_id = 1;
  std::u16string description;
};

struct ItemHeader {
  uint32_t time = 0;
  uint32_t flags = 0;
};

Bytes SectionKey(uint16_t section_id);
Bytes ItemKey(uint16_t section_id, uint32_t item_id);
// True for an item key of `section_id`; stores the item id.
bool IsItemKeyOf(const Bytes& key, uint16_t section_id, uint32_t* item_id);
// True for the section header or any item key of `section_id` (never for the
// account or the section list, whatever the id).
bool IsKeyOfSection(const Bytes& key, uint16_t section_id);

Bytes EncodeAccount(const AccountRecord& account);
// Short records read as far as they go: a damaged record never reads past.
AccountRecord DecodeAccount(const Bytes& value);

Bytes EncodeSectionHeader(const SectionHeader& header);
bool DecodeSectionHeader(const Bytes& value, SectionHeader* header);

Bytes EncodeItem(const ItemHeader& header, const uint8_t* data, size_t item_size);
// False when the value is not a header followed by at least item-size bytes.
bool DecodeItem(const Bytes& value, size_t item_size, ItemHeader* header, const uint8_t** data);

// Little-endian writer shared by the store's records and the relay messages
// (both are read back with common/bytes/byte_reader.h).
void PutU32(uint8_t* out, uint32_t value);

}  // namespace tallyo
