/*
 * Prints what the score database holds: the account, a table of sections, and each item of a
 * section with its time, sync flag, kind and bytes. Section names come from a registry list, while
 * sizes, item counts and server URLs come from the library. OpenFailure, SyncOutcome and
 * NewsOutcome map library result codes to words, falling back to a generic phrase for codes they
 * do not know.
 */
#include "tools/tallyo/show.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "tools/tallyo/game_items.h"

namespace tallyo_tool {

namespace {

const char* KindName(uint32_t id) {
  static const char* const kNames[8] = {"two-way", "local only", "send once", "server-owned",
                                        "kind 4",  "kind 5",     "kind 6",    "kind 7"};
  // Uses the top three bits of the item id, so the index is always 0–7: 0x40001010 >> 29 is 2,
  // "send once".
  return kNames[id >> 29];
}

std::string Date(uint32_t time) {
  ce::SYSTEMTIME st{};
  TallyoTimeToSystemTime(time, &st);
  char text[48];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute,
                st.wSecond);
  return text;
}

// The section's name from the registry list "id,name,Y,...".
std::string SectionName(uint16_t id) {
  ce::HKEY key = nullptr;
  if (ce::RegOpenKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, ce::KEY_READ, &key) != 0)
    return "";
  ce::WCHAR list[4096] = {};
  // Leaves room for one WCHAR so the zero-filled buffer stays terminated even when the value fills
  // it.
  ce::DWORD size = sizeof list - sizeof(ce::WCHAR);
  ce::DWORD type = 0;
  bool ok = ce::RegQueryValueExW(key, u"Sections", nullptr, &type, reinterpret_cast<ce::BYTE*>(list), &size) == 0;
  ce::RegCloseKey(key);
  if (!ok) return "";
  std::vector<std::string> fields;
  std::string text = ce::WideToUtf8(list), field;
  // The appended comma flushes the last field: "112,Teeline2,Y" splits into "112", "Teeline2",
  // "Y".
  for (char c : text + ",") {
    if (c == ',') {
      fields.push_back(field);
      field.clear();
    } else {
      field.push_back(c);
    }
  }
  // Entries are triples of id, name and flag, so every third field is an id compared with the
  // decimal text of id; a trailing id with no name is skipped by the i + 1 bound.
  for (size_t i = 0; i + 1 < fields.size(); i += 3)
    if (fields[i] == std::to_string(id)) return fields[i + 1];
  return "";
}

}  // namespace

void ShowAccount(TallyoDatabase db) {
  ce::WCHAR user[255] = {}, password[20] = {};
  uint32_t sections = 0;
  TallyoGetDatabaseInfo(db, user, password, &sections);
  std::printf("user:     %s\n", user[0] ? ce::WideToUtf8(user).c_str() : "(none)");
  // Only whether a password is stored is printed, never its text.
  std::printf("password: %s\n", password[0] ? "(set)" : "(none)");
  std::printf("sections: %u\n", sections);
}

void ShowSections(TallyoDatabase db) {
  uint32_t count = 0;
  TallyoGetDatabaseInfo(db, nullptr, nullptr, &count);
  uint16_t* ids = TallyoGetAllSectionID(db, nullptr);
  std::printf("%-8s %-6s %-16s %6s %6s  %s\n", "id", "", "name", "items", "size", "server");
  for (uint32_t i = 0; ids && i < count; ++i) {
    uint16_t size = 0;
    uint32_t items = 0;
    ce::WCHAR description[256] = {};
    TallyoGetSectionInfo(db, ids[i], &size, description, &items);
    // Each id is printed twice, as 0x hex and as decimal, followed by the registry name, which is
    // empty if the section is not in the registry list.
    std::printf("0x%04x   %-6u %-16s %6u %6u  %s\n", ids[i], ids[i], SectionName(ids[i]).c_str(), items, size,
                ce::WideToUtf8(description).c_str());
  }
  std::free(ids);
}

bool ShowItems(TallyoDatabase db, uint16_t section_id) {
  // Opening registers the id in the "Sections" list: only open listed ones.
  uint32_t listed = 0;
  TallyoGetDatabaseInfo(db, nullptr, nullptr, &listed);
  uint16_t* ids_listed = TallyoGetAllSectionID(db, nullptr);
  bool found = false;
  for (uint32_t i = 0; ids_listed && i < listed; ++i) found = found || ids_listed[i] == section_id;
  std::free(ids_listed);
  if (!found) return false;
  TallyoSection section = TallyoOpenSection(db, section_id, 0, u"", 0, u"");
  if (!section) return false;
  uint16_t size = 0;
  uint32_t count = 0;
  TallyoGetSectionInfo(db, section_id, &size, nullptr, &count);
  uint32_t* ids = TallyoGetAllItemID(section, nullptr);
  std::vector<uint8_t> data(size);
  std::printf("section 0x%04x: %u items of %u bytes\n", section_id, count, size);
  for (uint32_t i = 0; ids && i < count; ++i) {
    uint8_t header[8] = {};
    // Items whose data cannot be read are skipped and not printed.
    if (!TallyoGetItemData(section, ids[i], data.data(), header)) continue;
    // The time is the header's first four bytes, little-endian; header[3] is widened before the
    // 24-bit shift because a shifted byte of 0x80 or more overflows int.
    uint32_t time = header[0] | header[1] << 8 | header[2] << 16 | uint32_t(header[3]) << 24;
    // Only bit 0 of header byte 4 is used: set means synced, clear means new.
    bool synced = header[4] & 1;
    std::printf("0x%08x  %s  %-7s %-12s ", ids[i], Date(time).c_str(), synced ? "synced" : "new", KindName(ids[i]));
    for (uint8_t b : data) std::printf("%02x", b);
    // Appends the game's note after the hex bytes; it is empty for items that note does not cover.
    std::printf("%s\n", GameItemNote(section_id, ids[i], data).c_str());
  }
  std::free(ids);
  TallyoCloseSection(db, section);
  return true;
}

// Codes -100 to -105 are the open failures named here; any other code reads "unknown failure".
const char* OpenFailure(int code) {
  switch (code) {
    case -100:
      return "the database mutex cannot be created";
    case -101:
      return "another program is using the database (waited 3 seconds)";
    case -102:
      return "the score library is not installed (no \"InstDir\")";
    case -103:
      return "the database file cannot be opened or created";
    case -104:
      return "the disk is full; nothing was changed";
    case -105:
      return "the database is damaged and could not be set aside (see `tallyo events`)";
    default:
      return "unknown failure";
  }
}

const char* SyncOutcome(int code) {
  switch (code) {
    case 0:
      return "done";
    case -1:
      return "no answer from the server (or an unexpected answer to SEND)";
    case -3:
      return "the server refused or sent an answer that cannot be used";
    case -4:
      return "database, account or section not usable (is a password stored? does the section exist?)";
    default:
      return "unknown result";
  }
}

const char* NewsOutcome(int code) {
  switch (code) {
    case 0:
      return "done";
    case -1:
      return "no answer from the news server";
    case -2:
      return "the news server refused";
    case -3:
      return "the news list cannot be read";
    case -5:
      return "a news file cannot be written";
    default:
      return "unknown result";
  }
}

}  // namespace tallyo_tool
