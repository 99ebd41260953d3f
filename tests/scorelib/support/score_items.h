// Seeding and reading a test database: the account, a section with 4-byte
// items, and items with a chosen time and flags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scorelib/store/database.h"
#include "scorelib/store/section.h"
#include "scorelib/sync/hex.h"
#include "scorelib/tallyo_ce.h"

namespace tallyo_test {

constexpr uint16_t kSection = 112;

// Writes the account directly through tallyo::StoreAccount, then closes the database so the
// account is on disk before the code under test opens it.
inline void SeedAccount(const std::u16string& user, const std::u16string& password) {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  tallyo::StoreAccount(db, {user, password});
  TallyoCloseDatabase(db);
}

// Creates the section with 4-byte items and the given URL. The URL is widened one char at a time,
// so only ASCII URLs carry over unchanged.
inline void SeedSection(const std::string& url, uint16_t id = kSection) {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  std::u16string wide(url.begin(), url.end());
  TallyoCloseSection(db, TallyoOpenSection(db, id, 1, u"Teeline2", 4, wide.c_str()));
  TallyoCloseDatabase(db);
}

// found stays false when the section or the item is missing, and the other fields are then 0.
struct Item {
  bool found = false;
  uint32_t time = 0;
  uint32_t flags = 0;
  uint32_t value = 0;
};

// Stores the item through tallyo::StoreItem with the caller's time and flags instead of the
// clock's. The value's 4 bytes go in host order, and the section record from FindSection is
// deleted by the caller.
inline void PutItem(uint32_t id, uint32_t time, uint32_t flags, uint32_t value, uint16_t section = kSection) {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSectionRec* s = tallyo::FindSection(db, section);
  tallyo::StoreItem(s, id, {time, flags}, reinterpret_cast<const uint8_t*>(&value), true);
  delete s;
  TallyoCloseDatabase(db);
}

inline Item GetItem(uint32_t id, uint16_t section = kSection) {
  Item item;
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSectionRec* s = tallyo::FindSection(db, section);
  tallyo::ItemHeader h;
  std::vector<uint8_t> data;
  if (s && tallyo::ReadItem(s, id, &h, &data)) {
    // The value is built from the first four data bytes, low byte first.
    item = Item{true, h.time, h.flags, data[0] | data[1] << 8 | data[2] << 16 | uint32_t(data[3]) << 24};
  }
  delete s;
  TallyoCloseDatabase(db);
  return item;
}

// Appends each word as hex, the same way the server answers are built.
inline std::string Hex(std::initializer_list<uint32_t> words) {
  std::string out;
  for (uint32_t w : words) tallyo::AppendHexU32(&out, w);
  return out;
}

// The ids after "&param=" and the count (RECEIVE), or after count and item
// size with time and 4 data bytes between them (SEND).
inline std::vector<uint32_t> IdsIn(const std::string& body, bool send) {
  std::vector<uint32_t> ids;
  size_t at = body.find("&param=");
  if (at == std::string::npos) return ids;
  // Reading starts just after the 7 characters of "&param=".
  tallyo::HexReader in(reinterpret_cast<const uint8_t*>(body.data()) + at + 7, body.size() - at - 8);
  uint32_t count = 0, skip = 0;
  in.U32(&count);
  // For SEND, the item size follows the count and is skipped.
  if (send) in.U32(&skip);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t id = 0;
    in.U32(&id);
    ids.push_back(id);
    // For SEND, the time and the 4 data bytes after each id are skipped.
    if (send) in.U32(&skip), in.U32(&skip);
  }
  return ids;
}

}  // namespace tallyo_test
