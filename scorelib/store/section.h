// An open section of the score database and its items: the handle mirrors
// the section header and writes it back after every change.
#pragma once

#include <cstdint>
#include <vector>

#include "scorelib/cehack/kv_store.h"
#include "scorelib/store/records.h"

struct TallyoDatabaseRec;

struct TallyoSectionRec {
  tallyo::KvStore* store = nullptr;
  uint16_t id = 0;
  tallyo::SectionHeader header;
};

namespace tallyo {

// Opens a listed section without creating or registering it; none when the
// id is not in the database's section list.
TallyoSectionRec* FindSection(TallyoDatabaseRec* db, uint16_t section_id);

// Writes the header to the store and, when that worked, to the handle.
bool WriteSectionHeader(TallyoSectionRec* section, const SectionHeader& header);

// Stores one item with the given header; `replace` allows overwriting.
// Counts a new item and writes the header back; false changes nothing.
bool StoreItem(TallyoSectionRec* section, uint32_t item_id, const ItemHeader& header, const uint8_t* data,
               bool replace);

// Reads one item: false when it is missing or shorter than the item size.
bool ReadItem(TallyoSectionRec* section, uint32_t item_id, ItemHeader* header, std::vector<uint8_t>* data);

// The section's item ids in the store's walk order.
std::vector<uint32_t> ListItemIds(TallyoSectionRec* section);

}  // namespace tallyo
