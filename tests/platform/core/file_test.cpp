/*
 * Checks the handheld file API over a fresh device folder from DeviceTest: mapping backslash paths
 * into the fs folder, reading and writing, wildcard search, file times and moves. Each test calls
 * the ce file functions as handheld code would and checks results, including host paths under
 * root_.
 */
#include <sys/stat.h>

#include <cstring>

#include "platform/ce/file.h"
#include "platform/ce/text.h"
#include "tests/platform/core/core_test_util.h"

using namespace ce;

using FileTest = DeviceTest;

TEST_F(FileTest, HandheldPathsMapIntoFsIgnoringCase) {
  ASSERT_TRUE(CreateDirectoryW(u"\\Vareded", nullptr));
  std::string host;
  // The case-insensitive match takes the directory's stored spelling Vareded, and a forward slash
  // also works as a separator.
  ASSERT_TRUE(HostPath(u"\\VAREDED/Teeline2.dat", &host));
  EXPECT_EQ(host, root_ + "/fs/Vareded/Teeline2.dat");
  ASSERT_TRUE(HostPath(u"\\\\vareded\\\\x", &host));  // doubled separators are harmless
  EXPECT_EQ(host, root_ + "/fs/Vareded/x");
  // A path climbing above the root through .. is rejected, as is an empty path.
  EXPECT_FALSE(HostPath(u"\\Vareded\\..\\..\\etc\\passwd", &host));
  EXPECT_FALSE(HostPath(u"", &host));
}

TEST_F(FileTest, WriteReadSeekAndSize) {
  HANDLE f = CreateFileW(u"\\a.bin", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(f, "hello world", 11, &n, nullptr));
  EXPECT_EQ(n, 11u);
  CloseHandle(f);

  f = CreateFileW(u"\\A.BIN", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetFileSize(f, nullptr), 11u);
  // Moving 5 back from the end of 11 bytes returns the new offset 6.
  EXPECT_EQ(SetFilePointer(f, -5, nullptr, FILE_END), 6u);
  char buf[16] = {};
  // Asking for 16 bytes at offset 6 reads the 5 that remain; buf's zero fill ends the string.
  ASSERT_TRUE(ReadFile(f, buf, sizeof buf, &n, nullptr));
  EXPECT_EQ(n, 5u);
  EXPECT_STREQ(buf, "world");
  EXPECT_TRUE(CloseHandle(f));
  EXPECT_FALSE(CloseHandle(f));  // a closed handle is refused, not followed

  EXPECT_EQ(CreateFileW(u"\\missing", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // CREATE_NEW fails because a.bin already exists.
  EXPECT_EQ(CreateFileW(u"\\a.bin", GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr), INVALID_HANDLE_VALUE);
}

TEST_F(FileTest, FindMatchesWildcardsInNameOrder) {
  CreateDirectoryW(u"\\Vareded", nullptr);
  for (auto name : {u"\\Vareded\\b.crs", u"\\Vareded\\A.CRS", u"\\Vareded\\c.txt"}) {
    HANDLE f = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(f);
  }
  WIN32_FIND_DATAW d;
  // A lowercase pattern matches the mixed-case directory; A.CRS comes before b.crs and c.txt is
  // skipped.
  HANDLE s = FindFirstFileW(u"\\vareded\\*.crs", &d);
  ASSERT_NE(s, INVALID_HANDLE_VALUE);
  EXPECT_EQ(WideToUtf8(d.cFileName), "A.CRS");
  ASSERT_TRUE(FindNextFileW(s, &d));
  EXPECT_EQ(WideToUtf8(d.cFileName), "b.crs");
  EXPECT_FALSE(FindNextFileW(s, &d));
  EXPECT_TRUE(FindClose(s));
  EXPECT_EQ(FindFirstFileW(u"\\Vareded\\*.sco", &d), INVALID_HANDLE_VALUE);
  CloseHandle(CreateFileW(u"\\Vareded\\nodot", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  HANDLE all = FindFirstFileW(u"\\Vareded\\*.*", &d);
  ASSERT_NE(all, INVALID_HANDLE_VALUE);
  // The FindFirstFileW result counts as the first match.
  int found = 1;
  while (FindNextFileW(all, &d)) ++found;
  FindClose(all);
  EXPECT_EQ(found, 4);  // "*.*" also finds the name without a dot
}

TEST_F(FileTest, FileTimesRoundTripInWholeSeconds) {
  std::system(("rm -rf '" + root_ + "/fs'").c_str());  // a fresh device has no fs/ yet
  // Creating a file must still work once fs has been removed.
  HANDLE f = CreateFileW(u"\\t", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(f, INVALID_HANDLE_VALUE);
  // FILETIME counts 100 ns units since 1601, so Unix seconds are shifted by the 11644473600-second
  // gap and scaled by 10^7; whole seconds survive the round trip.
  uint64_t t = (1016111109ull + 11644473600ull) * 10000000ull;
  FILETIME ft{static_cast<DWORD>(t), static_cast<DWORD>(t >> 32)};
  ASSERT_TRUE(SetFileTime(f, nullptr, nullptr, &ft));
  FILETIME back{};
  ASSERT_TRUE(GetFileTime(f, nullptr, nullptr, &back));
  EXPECT_EQ(back.dwLowDateTime, ft.dwLowDateTime);
  EXPECT_EQ(back.dwHighDateTime, ft.dwHighDateTime);
  CloseHandle(f);
}

TEST_F(FileTest, MoveRefusesAnExistingTarget) {
  for (auto name : {u"\\x", u"\\y"})
    CloseHandle(CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
  // The move fails while y exists; once y is deleted it succeeds and x is gone.
  EXPECT_FALSE(MoveFileW(u"\\x", u"\\y"));
  EXPECT_TRUE(DeleteFileW(u"\\y"));
  EXPECT_TRUE(MoveFileW(u"\\x", u"\\y"));
  EXPECT_EQ(GetFileAttributesW(u"\\x"), INVALID_FILE_ATTRIBUTES);
  // Y is found regardless of case and reports plain attributes.
  EXPECT_EQ(GetFileAttributesW(u"\\Y"), FILE_ATTRIBUTE_NORMAL);
}
