/*
 * Implements the tallyo commands that open the "score" database, show or change it, and
 * synchronise sections or news. WithDatabase opens and closes the database around a callback and
 * turns its result into the exit code. WithSection adds a check that the section is listed, then
 * opens and closes that section around its own callback. Syncing runs without a database handle:
 * SyncAll reads the section ids, closes the database, and only then calls SyncOne for each id.
 * Exit codes are 0 for success, 1 for a failed operation and 2 for unusable input.
 */
#include "tools/tallyo/edit.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/ce/device.h"
#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "platform/desktop/internet.h"
#include "scorelib/store/database_events.h"
#include "tools/tallyo/show.h"

namespace tallyo_tool {

namespace {

// Base 0 takes decimal, 0x hex or leading-0 octal, so "0x40001010" and "16" both parse; "-1" wraps
// to a huge value and is rejected by the 32-bit limit, as are trailing characters such as "12z".
bool ParseId(const std::string& text, uint32_t* out) {
  char* end = nullptr;
  unsigned long long v = std::strtoull(text.c_str(), &end, 0);
  if (text.empty() || *end || v > 0xFFFFFFFFull) return false;
  *out = uint32_t(v);
  return true;
}

// Reads two hex digits per byte and appends them to out without clearing it: "0a1B" gives {0x0a,
// 0x1b}; an odd length or any non-hex pair fails, though bytes already pushed stay in out.
bool ParseHex(const std::string& hex, std::vector<uint8_t>* out) {
  if (hex.size() % 2) return false;
  for (size_t i = 0; i < hex.size(); i += 2) {
    char* end = nullptr;
    std::string pair = hex.substr(i, 2);
    long v = std::strtol(pair.c_str(), &end, 16);
    if (*end) return false;
    out->push_back(uint8_t(v));
  }
  return true;
}

// Looks the id up in the database's own section list, so callers can test for a section without
// opening it; a null id array counts as not found.
bool Listed(TallyoDatabase db, uint16_t section) {
  uint32_t count = 0;
  TallyoGetDatabaseInfo(db, nullptr, nullptr, &count);
  uint16_t* ids = TallyoGetAllSectionID(db, nullptr);
  bool found = false;
  for (uint32_t i = 0; ids && i < count; ++i) found = found || ids[i] == section;
  std::free(ids);
  return found;
}

// Runs `use` on an existing section of the open database.
int WithSection(uint16_t section, const std::function<int(TallyoDatabase, TallyoSection)>& use) {
  // Any exit code from a failed open comes from WithDatabase; this lambda adds 1 for an unlisted
  // section or a failed open.
  return WithDatabase([&](TallyoDatabase db) {
    if (!Listed(db, section)) {
      std::fprintf(stderr, "tallyo: no section %u in the database\n", section);
      return 1;
    }
    // Mode 0 with an empty name and size opens the existing section; CreateSection passes 1 with
    // real values to make one.
    TallyoSection s = TallyoOpenSection(db, section, 0, u"", 0, u"");
    if (!s) return 1;
    int rc = use(db, s);
    // Closes the section before the database closes, whatever use returned.
    TallyoCloseSection(db, s);
    return rc;
  });
}

// Reads the section's description, where CreateSection stores the server URL; stays empty when the
// database cannot be opened, and is read through a separate open of the database.
std::string SectionUrl(uint16_t section) {
  std::string url;
  WithDatabase([&](TallyoDatabase db) {
    ce::WCHAR description[256] = {};
    TallyoGetSectionInfo(db, section, nullptr, description, nullptr);
    url = ce::WideToUtf8(description);
    return 0;
  });
  return url;
}

}  // namespace

// Prints the library's last error with OpenFailure's words when the open fails, and returns 1
// without calling use.
int WithDatabase(const std::function<int(TallyoDatabase)>& use) {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  if (!db) {
    int code = TallyoGetLastError();
    std::fprintf(stderr, "tallyo: cannot open the score database: %s (%d)\n", OpenFailure(code), code);
    return 1;
  }
  int result = use(db);
  TallyoCloseDatabase(db);
  return result;
}

// Prints the account, the section table, then every section's items, each block separated by a
// blank line.
int Dump(TallyoDatabase db) {
  ShowAccount(db);
  std::printf("\n");
  ShowSections(db);
  uint32_t count = 0;
  TallyoGetDatabaseInfo(db, nullptr, nullptr, &count);
  uint16_t* ids = TallyoGetAllSectionID(db, nullptr);
  for (uint32_t i = 0; ids && i < count; ++i) {
    std::printf("\n");
    ShowItems(db, ids[i]);
  }
  std::free(ids);
  return 0;
}

int ShowAccountAndEvents(TallyoDatabase db) {
  ShowAccount(db);
  for (auto& line : tallyo::ReadDatabaseEvents()) std::printf("event:    %s\n", line.c_str());
  return 0;
}

int ShowSectionItems(uint16_t section) {
  return WithDatabase([section](TallyoDatabase db) {
    if (ShowItems(db, section)) return 0;
    std::fprintf(stderr, "tallyo: no section %u in the database\n", section);
    return 1;
  });
}

int ShowEvents() {
  auto lines = tallyo::ReadDatabaseEvents();
  if (lines.empty()) std::printf("no events recorded\n");
  for (auto& line : lines) std::printf("%s\n", line.c_str());
  return 0;
}

// Encodes the text as little-endian UTF-16 with a terminating zero: "ab" becomes the bytes 61 00
// 62 00 00 00, six in all.
int SetAccount(const std::string& text) {
  std::u16string wide = ce::Utf8ToWide(text);
  std::string input;
  for (char16_t c : wide + u'\0') {
    input.push_back(static_cast<char>(c & 0xFF));
    input.push_back(static_cast<char>(c >> 8));
  }
  uint32_t out_length = 0;
  uint8_t* out = nullptr;
  if (SetAccountInformation(static_cast<uint32_t>(input.size()), reinterpret_cast<const uint8_t*>(input.data()),
                            &out_length, &out, nullptr) != 0) {
    // The code printed below is the library's last error after this extra open and close, not the
    // value SetAccountInformation returned.
    TallyoCloseDatabase(TallyoOpenDatabase(u"score", 0, nullptr));
    int code = TallyoGetLastError();
    std::fprintf(stderr, "tallyo: the account was not stored: %s (%d)\n", OpenFailure(code), code);
    return 1;
  }
  std::printf("account stored\n");
  return 0;
}

int CreateSection(uint16_t section, const std::string& name, uint16_t size, const std::string& url) {
  return WithDatabase([&](TallyoDatabase db) {
    // Refuses a listed id, so mode 1 is only used to make a new section.
    if (Listed(db, section)) {
      std::fprintf(stderr, "tallyo: section %u exists already\n", section);
      return 1;
    }
    std::u16string n = ce::Utf8ToWide(name), d = ce::Utf8ToWide(url);
    TallyoSection s = TallyoOpenSection(db, section, 1, n.c_str(), size, d.c_str());
    if (!s) {
      std::fprintf(stderr, "tallyo: section %u was not created\n", section);
      return 1;
    }
    TallyoCloseSection(db, s);
    std::printf("section %u created: %u-byte items, server %s\n", section, size, url.c_str());
    return 0;
  });
}

int InsertItem(uint16_t section, const std::string& id, const std::string& hex, bool replace) {
  uint32_t item = 0;
  std::vector<uint8_t> data;
  // An empty id leaves item at 0 and skips ParseId; bad input returns 2 before the database is
  // touched.
  if ((!id.empty() && !ParseId(id, &item)) || !ParseHex(hex, &data)) {
    std::fprintf(stderr, "tallyo: bad item id or hex data\n");
    return 2;
  }
  return WithSection(section, [&](TallyoDatabase db, TallyoSection s) {
    uint16_t size = 0;
    TallyoGetSectionInfo(db, section, &size, nullptr, nullptr);
    // Data longer than the section's item size is refused; shorter data is padded below.
    if (data.size() > size) {
      std::fprintf(stderr, "tallyo: %zu bytes do not fit the section's %u-byte items\n", data.size(), size);
      return 2;
    }
    // Pads with zeros to the item size: for 30-byte items, "0102" stores 01 02 followed by 28 zero
    // bytes.
    data.resize(size);
    // The last argument is 1 only with --replace; without it, storing over an existing item fails.
    if (!TallyoInsertItem(s, item, data.data(), replace ? 1 : 0)) {
      std::fprintf(stderr, "tallyo: the item was not stored%s\n", replace ? "" : " (it exists? use --replace)");
      return 1;
    }
    std::printf("item stored\n");
    return 0;
  });
}

int DeleteItem(uint16_t section, const std::string& id) {
  uint32_t item = 0;
  if (!ParseId(id, &item)) {
    std::fprintf(stderr, "tallyo: not an item id: %s\n", id.c_str());
    return 2;
  }
  return WithSection(section, [&](TallyoDatabase, TallyoSection s) {
    // Checks existence first, so a missing item reports 1 with a message instead of depending on
    // what TallyoDeleteItem does with it.
    if (!TallyoItemExist(s, item)) {
      std::fprintf(stderr, "tallyo: no item 0x%08x in section %u\n", item, section);
      return 1;
    }
    TallyoDeleteItem(s, item);
    std::printf("item deleted\n");
    return 0;
  });
}

int SyncOne(uint16_t section) {
  std::printf("synchronising section %u...\n", section);
  int code = TallyoSync(0, section);
  std::printf("section %u: %s (%d)\n", section, SyncOutcome(code), code);
  // Only for -1 and -3, the two outcomes that involve the server's answer, is a proxy note for the
  // section's URL printed.
  if (code == -1 || code == -3) {
    std::string note = desk::ProxyNote(SectionUrl(section), "http");
    if (!note.empty()) std::printf("section %u: %s\n", section, note.c_str());
  }
  return code == 0 ? 0 : 1;
}

// Collects the ids inside WithDatabase, so the database is closed again before any SyncOne runs.
int SyncAll() {
  std::vector<uint16_t> sections;
  int rc = WithDatabase([&](TallyoDatabase db) {
    uint32_t count = 0;
    TallyoGetDatabaseInfo(db, nullptr, nullptr, &count);
    uint16_t* ids = TallyoGetAllSectionID(db, nullptr);
    for (uint32_t i = 0; ids && i < count; ++i) sections.push_back(ids[i]);
    std::free(ids);
    return 0;
  });
  if (rc) return rc;
  if (sections.empty()) std::printf("no sections to synchronise\n");
  int failed = 0;
  // Each failing section adds 1, and the loop goes on through the rest; the exit code is 1 if any
  // section failed.
  for (uint16_t s : sections) failed += SyncOne(s);
  return failed ? 1 : 0;
}

int SyncNews() {
  std::printf("fetching news files...\n");
  int code = TallyoSyncNewsFiles();
  std::printf("news: %s (%d)\n", NewsOutcome(code), code);
  return code == 0 ? 0 : 1;
}

}  // namespace tallyo_tool
