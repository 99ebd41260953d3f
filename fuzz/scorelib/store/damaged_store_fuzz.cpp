// The score database file as it is found on the handheld, whatever its
// bytes: opening it checks the whole store and, when it is damaged, sets it
// aside and salvages what can be read into a fresh one. Every section and
// item is then read as a game would. The fresh database must be sound: a
// second open sets nothing more aside.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/support/scratch_device.h"
#include "platform/ce/registry.h"
#include "scorelib/tallyo_ce.h"

namespace {

std::string scratch;

bool Ready() {
  scratch = fuzz_support::MakeScratchDevice("store");
  ce::HKEY key = nullptr;
  ce::RegCreateKeyExW(ce::HKEY_LOCAL_MACHINE, u"Software\\Apps\\ORVANE Tallyo", 0, nullptr, 0, ce::KEY_ALL_ACCESS,
                      nullptr, &key, nullptr);
  std::u16string folder = u"\\Tallyo";
  ce::RegSetValueExW(key, u"InstDir", 0, ce::REG_SZ, reinterpret_cast<const ce::BYTE*>(folder.c_str()),
                     ce::DWORD(2 * (folder.size() + 1)));
  ce::RegCloseKey(key);
  return true;
}

size_t SetAsideFiles(const std::string& folder) {
  size_t n = 0;
  for (auto& e : std::filesystem::directory_iterator(folder))
    n += e.path().filename().string().rfind("score.udb.damaged-", 0) == 0;
  return n;
}

void ReadEverything() {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  if (!db) return;
  ce::WCHAR user[255], password[20];
  uint32_t sections = 0;
  TallyoGetDatabaseInfo(db, user, password, &sections);
  uint16_t* ids = TallyoGetAllSectionID(db, nullptr);
  for (uint32_t i = 0; ids && i < sections; ++i) {
    TallyoSection s = TallyoOpenSection(db, ids[i], 0, u"", 0, u"");
    uint16_t size = 0;
    uint32_t count = 0;
    TallyoGetSectionInfo(db, ids[i], &size, nullptr, &count);
    uint32_t* items = TallyoGetAllItemID(s, nullptr);
    std::string data(size_t(size) + 1, '\0');
    uint8_t header[8];
    for (uint32_t j = 0; items && j < count; ++j) TallyoGetItemData(s, items[j], data.data(), header);
    std::free(items);
    TallyoCloseSection(db, s);
  }
  std::free(ids);
  TallyoCloseDatabase(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = Ready();
  (void)ready;
  std::string folder = scratch + "/fs/Tallyo";
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::filesystem::create_directories(folder, ignored);
  std::ofstream(folder + "/score.udb", std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));
  ReadEverything();
  size_t aside = SetAsideFiles(folder);
  ReadEverything();
  if (SetAsideFiles(folder) != aside) std::abort();  // the repaired database was not sound
  return 0;
}
