/*
 * Keeps the local player's per-course best rounds and longest drives in registry binary values
 * under the game key, as arrays of 8-byte entries. Each update reads the whole array, changes or
 * appends one course's entry, and writes the whole array back. The statistics block is read and
 * written only for its owner: the score account's user name when one is stored, else the local
 * player name. Names are compared on their first 15 characters.
 */
#include "game/records/stats/player_records.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/records/folder/game_folder.h"
#include "game/records/stats/record_time.h"
#include "game/services/settings.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"

namespace {

// Best rounds use "UDHS"; any other kind uses "UDLH".
const ce::WCHAR* ValueName(CourseRecordKind kind) { return kind == kBestRoundRecord ? u"UDHS" : u"UDLH"; }

// The whole entries of the value; a trailing part of an entry is dropped.
std::vector<CourseRecordEntry> ReadEntries(CourseRecordKind kind) {
  ce::DWORD type = 0;
  ce::DWORD size = 0;
  void* value = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, ValueName(kind), &type, &size);
  std::vector<CourseRecordEntry> entries;
  // A missing value, or one that is not binary, gives an empty list, so the next update writes a
  // fresh value.
  if (value != nullptr && type == ce::REG_BINARY) {
    // Example: 20 bytes give two entries.
    entries.resize(size / sizeof(CourseRecordEntry));
    if (!entries.empty()) std::memcpy(entries.data(), value, entries.size() * sizeof(CourseRecordEntry));
  }
  std::free(value);
  return entries;
}

// Writes a value, creating the game's key when it is missing.
void WriteValue(const ce::WCHAR* name, ce::DWORD type, const void* data, ce::DWORD size) {
  ce::HKEY key = nullptr;
  // When the key can neither be opened nor created, nothing is written and the caller is not told.
  if (ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, kGameKey, 0, nullptr, 0, ce::KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) != ce::ERROR_SUCCESS)
    return;
  ce::RegSetValueExW(key, name, 0, type, static_cast<const ce::BYTE*>(data), size);
  ce::RegCloseKey(key);
}

// Player names keep 15 characters, the registry's and the account's more:
// the first 15 decide.
bool SameName(const ce::WCHAR* a, const ce::WCHAR* b) {
  if (a == nullptr || b == nullptr) return false;
  ce::WCHAR shortA[16];
  ce::WCHAR shortB[16];
  ce::StrCopyW(shortA, 16, a);
  ce::StrCopyW(shortB, 16, b);
  // Unlike the setup's repeated-name check, case matters here.
  return ce::StrCmpW(shortA, shortB) == 0;
}

}  // namespace

void UpdateCourseRecord(CourseRecordKind kind, uint32_t course, uint32_t value) {
  std::vector<CourseRecordEntry> entries = ReadEntries(kind);
  // Both the course number and the value are kept to 16 bits, as the entry stores them.
  const uint16_t number = static_cast<uint16_t>(course);
  CourseRecordEntry* found = nullptr;
  // Only the first entry of a course is looked at.
  for (CourseRecordEntry& entry : entries)
    if (entry.course == number) {
      found = &entry;
      break;
    }
  if (found == nullptr) {
    entries.push_back({number, static_cast<uint16_t>(value), CurrentPackedDate()});
  } else {
    // A stored 0, or 700 and above, counts as no record: a new round of 85 then replaces it, even
    // on the longest-drive list.
    const bool unset = found->value < 1 || found->value > 699;
    // An equal value is not better, so the earlier record keeps its date.
    const bool better = kind == kBestRoundRecord ? value < found->value : value > found->value;
    if (!unset && !better) return;
    found->value = static_cast<uint16_t>(value);
    found->date = CurrentPackedDate();
  }
  // The whole array is written, including other courses' entries.
  WriteValue(ValueName(kind), ce::REG_BINARY, entries.data(),
             static_cast<ce::DWORD>(entries.size() * sizeof(CourseRecordEntry)));
}

int ReadCourseRecord(CourseRecordKind kind, uint32_t course, CourseRecordEntry* out) {
  // The first entry of the course is returned; out must be non-null.
  for (const CourseRecordEntry& entry : ReadEntries(kind))
    if (entry.course == static_cast<uint16_t>(course)) {
      *out = entry;
      return 1;
    }
  return 0;
}

int IsNetworkUser(const ce::WCHAR* name) {
  // The name comes in an allocated buffer, freed here; a null name never matches.
  ce::WCHAR* user = GetNetworkUserName(0);
  const bool same = SameName(user, name);
  std::free(user);
  return same;
}

int IsStatisticsOwner(const ce::WCHAR* name) {
  ce::WCHAR* account = GetNetworkUserName(1);
  // An empty account name counts as none and falls back to the local player.
  if (account != nullptr && account[0] != 0) {
    const bool same = SameName(account, name);
    std::free(account);
    return same;
  }
  std::free(account);
  return IsNetworkUser(name);
}

uint8_t* ReadStatistics(const ce::WCHAR* name, uint32_t* size) {
  if (size != nullptr) *size = 0;
  // A non-owner gets null, with *size left at 0.
  if (!IsStatisticsOwner(name)) return nullptr;
  ce::DWORD type = 0;
  ce::DWORD bytes = 0;
  void* value = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDST", &type, &bytes);
  // A value of any other type is freed, not returned.
  if (value == nullptr || type != ce::REG_BINARY) {
    std::free(value);
    return nullptr;
  }
  // The size is whatever the registry held, so it can differ from kStatisticsBytes.
  if (size != nullptr) *size = bytes;
  return static_cast<uint8_t*>(value);
}

void WriteStatistics(const ce::WCHAR* name, const void* block, uint32_t size) {
  if (block == nullptr || !IsStatisticsOwner(name)) return;
  WriteValue(u"UDST", ce::REG_BINARY, block, size);
  // The date is written even if the block write failed, because WriteValue reports nothing.
  const uint32_t date = CurrentPackedDate();
  WriteValue(u"UDSTUT", ce::REG_DWORD, &date, sizeof date);
}
