// The built library as a handheld program meets it: installed as
// "\Windows\TallyoCE.dll", loaded by module name, every export bound by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ce/module.h"
#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/temp_device.h"
#include "tests/support/shell_command.h"

namespace {

TEST(Library, LoadsByNameAndBindsEveryExport) {
  tallyo_test::TempDevice device;
  // The library is placed under the device's fs/Windows folder so that it can be loaded by its
  // bare module name, with no path or extension.
  std::filesystem::create_directories(device.root() + "/fs/Windows");
  std::filesystem::copy_file(TALLYO_LIBRARY_FILE, device.root() + "/fs/Windows/TallyoCE.dll");
  ce::HMODULE lib = ce::LoadLibraryW(u"TallyoCE");
  ASSERT_NE(lib, nullptr);
  // All 23 names must resolve. A name missing from the export table fails only its own expectation
  // and does not stop the loop.
  const char16_t* names[] = {
      u"TallyoOpenDatabase",    u"TallyoCloseDatabase",    u"TallyoGetLastError",
      u"TallyoDeleteDatabase",  u"TallyoGetUsernames",     u"TallyoGetDatabaseInfo",
      u"TallyoOpenSection",     u"TallyoCloseSection",     u"TallyoDeleteSection",
      u"TallyoGetAllSectionID", u"TallyoGetAllItemID",     u"TallyoInsertItem",
      u"TallyoDeleteItem",      u"TallyoGetItemData",      u"TallyoItemExist",
      u"TallyoGetSectionInfo",  u"TallyoTimeToSystemTime", u"TallyoSync",
      u"TallyoSyncNewsFiles",   u"TallyoEncryptPassword",  u"SyncWithCradle",
      u"SetAccountInformation", u"CreateDefaultDatabase",
  };
  for (const char16_t* name : names) EXPECT_NE(ce::GetProcAddressW(lib, name), nullptr);
  // Internal names stay inside: the sync procedure is in the library's
  // symbol table, yet binding it by name fails, as binding an export by the
  // same call succeeds.
  const std::string internal = "_ZN6tallyo11SyncSectionEtRKNS_9TransportE";
  // nm --defined-only lists each symbol the library defines, one per line, with the name last.
  const teel_test::ShellOutput symbols = teel_test::Shell(std::string("nm --defined-only ") + TALLYO_LIBRARY_FILE);
  ASSERT_EQ(symbols.code, 0) << symbols.out;
  // Searching for the name between a space and a newline matches it whole, not as part of a longer
  // symbol.
  ASSERT_NE(symbols.out.find(" " + internal + "\n"), std::string::npos) << "the internal name is not in the library";
  // Both lookups go through GetProcAddressA, so the null for the internal name comes from its not
  // being exported, not from the lookup call.
  EXPECT_EQ(ce::GetProcAddressA(lib, internal.c_str()), nullptr);
  EXPECT_NE(ce::GetProcAddressA(lib, "TallyoSync"), nullptr);

  // decltype of the header's declarations gives each pointer the signature declared for the
  // export, so the calls below pass arguments as a program would.
  auto open = reinterpret_cast<decltype(&TallyoOpenDatabase)>(ce::GetProcAddressW(lib, u"TallyoOpenDatabase"));
  auto close = reinterpret_cast<decltype(&TallyoCloseDatabase)>(ce::GetProcAddressW(lib, u"TallyoCloseDatabase"));
  auto section = reinterpret_cast<decltype(&TallyoOpenSection)>(ce::GetProcAddressW(lib, u"TallyoOpenSection"));
  auto insert = reinterpret_cast<decltype(&TallyoInsertItem)>(ce::GetProcAddressW(lib, u"TallyoInsertItem"));
  auto info = reinterpret_cast<decltype(&TallyoGetSectionInfo)>(ce::GetProcAddressW(lib, u"TallyoGetSectionInfo"));
  auto close_section = reinterpret_cast<decltype(&TallyoCloseSection)>(ce::GetProcAddressW(lib, u"TallyoCloseSection"));
  TallyoDatabase db = open(u"score", 0, nullptr);
  ASSERT_NE(db, nullptr);
  // Section 112 is opened with an item size of 30, which is why the item buffer below is 30 bytes
  // long.
  TallyoSection s = section(db, 112, 1, u"Teeline2", 30, u"http://127.0.0.1/Teeline2.asp");
  uint8_t item[30] = {};
  EXPECT_EQ(insert(s, 0x40002110, item, 1), 1);
  close_section(db, s);
  uint16_t size = 0;
  uint32_t count = 0;
  // The section is closed before its info is read. The reported size of 30 and count of 1 show
  // that the insert reached the database through the bound pointers.
  info(db, 112, &size, nullptr, &count);
  EXPECT_EQ(size, 30);
  EXPECT_EQ(count, 1u);
  close(db);
  ce::FreeLibrary(lib);
}

}  // namespace
