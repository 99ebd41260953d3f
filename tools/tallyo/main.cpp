// tallyo: shows and drives the score database of a device.
//
//   tallyo [--device DIR] account | sections | items SECTION | dump
//                         | set-account USER+PASS | sync SECTION | news
//
// SECTION is a decimal id or 0x followed by hex digits.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "scorelib/tallyo_ce.h"
#include "tools/tallyo/show.h"

namespace {

using namespace tallyo_tool;

int Usage() {
  std::fprintf(stderr,
               "usage: tallyo [--device DIR] account | sections | items SECTION | dump\n"
               "                             | set-account USER+PASS | sync SECTION | news\n");
  return 2;
}

bool ParseSection(const char* text, uint16_t* id) {
  char* end = nullptr;
  unsigned long v = std::strtoul(text, &end, 0);
  if (!*text || *end || v > 0xFFFF)
    return false;
  *id = static_cast<uint16_t>(v);
  return true;
}

// Runs `show` on the open database; the database is closed at once after.
template <typename Show>
int WithDatabase(Show show) {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  if (!db) {
    int code = TallyoGetLastError();
    std::fprintf(stderr, "tallyo: cannot open the score database: %s (%d)\n", OpenFailure(code), code);
    return 1;
  }
  int result = show(db);
  TallyoCloseDatabase(db);
  return result;
}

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

int SetAccount(const char* text) {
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
    std::fprintf(stderr, "tallyo: the account was not stored: the database cannot be opened\n");
    return 1;
  }
  std::printf("account stored\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  int i = 1;
  if (i + 1 < argc && std::strcmp(argv[i], "--device") == 0) {
    ce::SetDeviceRoot(argv[i + 1]);
    i += 2;
  }
  if (i >= argc)
    return Usage();
  std::string command = argv[i];
  const char* arg = i + 1 < argc ? argv[i + 1] : nullptr;
  uint16_t section = 0;
  bool needs_arg = command == "items" || command == "set-account" || command == "sync";
  if (needs_arg != (arg != nullptr) || i + (needs_arg ? 2 : 1) != argc)
    return Usage();
  if ((command == "items" || command == "sync") && !ParseSection(arg, &section)) {
    std::fprintf(stderr, "tallyo: not a section id: %s\n", arg);
    return 2;
  }

  if (command == "account")
    return WithDatabase([](TallyoDatabase db) { return ShowAccount(db), 0; });
  if (command == "sections")
    return WithDatabase([](TallyoDatabase db) { return ShowSections(db), 0; });
  if (command == "dump")
    return WithDatabase(Dump);
  if (command == "items")
    return WithDatabase([section](TallyoDatabase db) {
      if (ShowItems(db, section))
        return 0;
      std::fprintf(stderr, "tallyo: no section %u in the database\n", section);
      return 1;
    });
  if (command == "set-account")
    return SetAccount(arg);
  if (command == "sync") {
    std::printf("synchronising section %u...\n", section);
    int code = TallyoSync(0, section);
    std::printf("section %u: %s (%d)\n", section, SyncOutcome(code), code);
    return code == 0 ? 0 : 1;
  }
  if (command == "news") {
    std::printf("fetching news files...\n");
    int code = TallyoSyncNewsFiles();
    std::printf("news: %s (%d)\n", NewsOutcome(code), code);
    return code == 0 ? 0 : 1;
  }
  return Usage();
}
