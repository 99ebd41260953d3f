/*
 * Serves the C interface for sections and items on top of the key/value store. A section handle is
 * allocated with new and freed by TallyoCloseSection; it carries the store, the section id and a
 * copy of the header. Every item change writes an updated header through WriteSectionHeader, which
 * refreshes the copy only after the store has accepted it. Which sections exist is decided by the
 * database's in-memory id list, saved by StoreSectionList, rather than by the keys present in the
 * store.
 */
#include "scorelib/store/section.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "scorelib/store/database.h"
#include "scorelib/store/library_settings.h"
#include "scorelib/store/tallyo_time.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo {

TallyoSectionRec* FindSection(TallyoDatabaseRec* db, uint16_t section_id) {
  auto& ids = db->section_ids;
  if (std::find(ids.begin(), ids.end(), section_id) == ids.end()) return nullptr;
  auto* section = new TallyoSectionRec{db->store, section_id, {}};
  Bytes value;
  if (!KvFetch(db->store, SectionKey(section_id), &value) || !DecodeSectionHeader(value, &section->header))
    section->header = SectionHeader{0, 0, 1, {}};
  return section;
}

bool WriteSectionHeader(TallyoSectionRec* s, const SectionHeader& header) {
  if (!KvStoreValue(s->store, SectionKey(s->id), EncodeSectionHeader(header), KvStoreMode::kReplace)) return false;
  s->header = header;
  return true;
}

bool StoreItem(TallyoSectionRec* s, uint32_t item_id, const ItemHeader& header, const uint8_t* data, bool replace) {
  Bytes key = ItemKey(s->id, item_id);
  // Checked before storing, so replacing an existing item leaves the count alone.
  bool existed = KvExists(s->store, key);
  if (!KvStoreValue(s->store, key, EncodeItem(header, data, s->header.item_size),
                    replace ? KvStoreMode::kReplace : KvStoreMode::kInsert))
    return false;
  if (!existed) {
    SectionHeader next = s->header;
    ++next.item_count;
    WriteSectionHeader(s, next);
  }
  return true;
}

bool ReadItem(TallyoSectionRec* s, uint32_t item_id, ItemHeader* header, std::vector<uint8_t>* data) {
  Bytes value;
  const uint8_t* bytes = nullptr;
  if (!KvFetch(s->store, ItemKey(s->id, item_id), &value) || !DecodeItem(value, s->header.item_size, header, &bytes))
    return false;
  // Copies exactly item_size bytes, even when the stored value is longer.
  data->assign(bytes, bytes + s->header.item_size);
  return true;
}

std::vector<uint32_t> ListItemIds(TallyoSectionRec* s) {
  std::vector<uint32_t> ids;
  uint32_t id = 0;
  for (const Bytes& key : KvKeys(s->store))
    if (IsItemKeyOf(key, s->id, &id)) ids.push_back(id);
  return ids;
}

}  // namespace tallyo

using namespace tallyo;

extern "C" {

TallyoSection TallyoOpenSection(TallyoDatabase db, uint16_t section_id, int create, const ce::WCHAR* name,
                                uint16_t item_size, const ce::WCHAR* description) {
  if (!db) return nullptr;
  TallyoSectionRec* section = FindSection(db, section_id);
  auto& ids = db->section_ids;
  // Only a create value of exactly 1 creates; any other value just opens an existing section.
  if (!section && create == 1) {
    ids.push_back(section_id);
    SectionHeader header{item_size, 0, 1, description ? std::u16string(description) : std::u16string()};
    section = new TallyoSectionRec{db->store, section_id, header};
    // The list is saved before the header. If either write fails, the id is taken out again and
    // the list is saved anew.
    if (!StoreSectionList(db) ||
        !KvStoreValue(db->store, SectionKey(section_id), EncodeSectionHeader(header), KvStoreMode::kReplace)) {
      // A list naming a section without a header would be half a section.
      NoteFailedChange(db->store);
      ids.pop_back();
      StoreSectionList(db);
      delete section;
      section = nullptr;
    }
  }
  RegisterSectionName(section_id, name);
  return section;
}

void TallyoCloseSection(TallyoDatabase, TallyoSection section) { delete section; }

int TallyoDeleteSection(TallyoDatabase db, uint16_t section_id) {
  if (!db) return 0;
  auto& ids = db->section_ids;
  auto it = std::find(ids.begin(), ids.end(), section_id);
  if (it == ids.end()) return 0;
  // The id leaves the list first. Then, while walking the store's keys, every key shaped as this
  // section's header or item is deleted.
  ids.erase(it);
  StoreSectionList(db);
  for (const Bytes& key : KvKeys(db->store))
    if (IsKeyOfSection(key, section_id)) KvDelete(db->store, key);
  return 1;
}

uint16_t* TallyoGetAllSectionID(TallyoDatabase db, uint16_t** out) {
  if (!db) return nullptr;
  size_t n = db->section_ids.size();
  // At least one element is allocated, so an empty list still gives a pointer the caller can
  // release with free.
  auto* ids = static_cast<uint16_t*>(std::malloc(std::max<size_t>(n, 1) * sizeof(uint16_t)));
  if (ids && n) std::memcpy(ids, db->section_ids.data(), n * sizeof(uint16_t));
  if (out) *out = ids;
  return ids;
}

uint32_t* TallyoGetAllItemID(TallyoSection section, uint32_t** out) {
  if (!section) return nullptr;
  // The array holds item-count ids, as callers size it by that count; the
  // walk never writes beyond it, and ids it did not find read as 0.
  size_t n = section->header.item_count;
  std::vector<uint32_t> found = ListItemIds(section);
  auto* ids = static_cast<uint32_t*>(std::calloc(std::max<size_t>(n, 1), sizeof(uint32_t)));
  if (ids) std::copy_n(found.begin(), std::min(n, found.size()), ids);
  if (out) *out = ids;
  return ids;
}

int TallyoInsertItem(TallyoSection section, uint32_t item_id, const void* data, int replace) {
  if (!section || !data) return 0;
  // Id 0 asks for the section's next id: with next_id 5 the item is stored as 5 and next_id
  // becomes 6, advanced only after the store succeeded.
  bool automatic = item_id == 0;
  if (automatic) item_id = section->header.next_id;
  if (!StoreItem(section, item_id, ItemHeader{CurrentTallyoTime(), 0}, static_cast<const uint8_t*>(data),
                 replace == 1)) {
    NoteFailedChange(section->store);
    return 0;
  }
  if (automatic) {
    SectionHeader next = section->header;
    ++next.next_id;
    WriteSectionHeader(section, next);
  }
  return 1;
}

int TallyoDeleteItem(TallyoSection section, uint32_t item_id) {
  if (!section || !KvDelete(section->store, ItemKey(section->id, item_id))) return 0;
  SectionHeader next = section->header;
  // The count never drops below 0, even when it is already out of step with the store.
  if (next.item_count > 0) --next.item_count;
  WriteSectionHeader(section, next);
  return 1;
}

int TallyoGetItemData(TallyoSection section, uint32_t item_id, void* data, void* header) {
  if (!section) return 0;
  ItemHeader h;
  std::vector<uint8_t> bytes;
  if (!ReadItem(section, item_id, &h, &bytes)) return 0;
  // The caller's data buffer must hold the section's item size. The header buffer receives eight
  // bytes: time, then flags, little-endian.
  if (data) std::memcpy(data, bytes.data(), bytes.size());
  if (header) {
    auto* out = static_cast<uint8_t*>(header);
    PutU32(out, h.time);
    PutU32(out + 4, h.flags);
  }
  return 1;
}

int TallyoItemExist(TallyoSection section, uint32_t item_id) {
  return section && KvExists(section->store, ItemKey(section->id, item_id)) ? 1 : 0;
}

void TallyoGetSectionInfo(TallyoDatabase db, uint16_t section_id, uint16_t* item_size, ce::WCHAR* description,
                          uint32_t* item_count) {
  if (!db) return;
  Bytes value;
  SectionHeader header;
  // Reads the header straight from the store, not from an open handle; when it cannot be read,
  // every output is left untouched.
  if (!KvFetch(db->store, SectionKey(section_id), &value) || !DecodeSectionHeader(value, &header)) return;
  if (item_size) *item_size = static_cast<uint16_t>(header.item_size);
  if (description) CopyOut(header.description, description, kDescriptionUnits);
  if (item_count) *item_count = header.item_count;
}

}  // extern "C"
