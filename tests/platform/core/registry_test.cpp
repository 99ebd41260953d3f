/*
 * Tests the registry. Values under HKEY_LOCAL_MACHINE keep their type and byte size. Key paths and
 * value names match without regard to case, and enumeration reports names as they were written.
 * Deleting a parent removes its subkeys. A forked reader sees only whole values while another
 * process rewrites them through the same key handle.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/ce/registry.h"
#include "platform/ce/text.h"
#include "tests/platform/core/core_test_util.h"

using namespace ce;

using RegistryTest = DeviceTest;

TEST_F(RegistryTest, ValuesKeepTypeAndSizeAndIgnoreCase) {
  HKEY k;
  DWORD disp = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Apps\\Orvane Teeline2", 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &k, &disp),
            ERROR_SUCCESS);
  EXPECT_EQ(disp, REG_CREATED_NEW_KEY);
  const char16_t dir[] = u"\\Vareded\\";
  // sizeof dir counts the terminating zero: 9 characters plus the zero make 10 char16_t, or 20
  // bytes stored.
  ASSERT_EQ(RegSetValueExW(k, u"InstallDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir), sizeof dir), ERROR_SUCCESS);
  DWORD ver = 101;
  ASSERT_EQ(RegSetValueExW(k, u"VER", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&ver), 4), ERROR_SUCCESS);
  RegCloseKey(k);

  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\apps\\orvane teeline2", 0, KEY_READ, &k), ERROR_SUCCESS);
  DWORD type = 0, size = 0;
  // A null data pointer asks for the type and size only.
  ASSERT_EQ(RegQueryValueExW(k, u"installdir", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(size, sizeof dir);
  std::vector<BYTE> small(4);
  size = 4;
  // A 4-byte buffer cannot hold 20 bytes, so the call fails with ERROR_MORE_DATA but still writes
  // the needed size back into size.
  EXPECT_EQ(RegQueryValueExW(k, u"InstallDir", nullptr, &type, small.data(), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, sizeof dir);
  char16_t back[32];
  size = sizeof back;
  ASSERT_EQ(RegQueryValueExW(k, u"InstallDir", nullptr, &type, reinterpret_cast<BYTE*>(back), &size), ERROR_SUCCESS);
  EXPECT_EQ(WideToUtf8(back), "\\Vareded\\");
  EXPECT_EQ(RegQueryValueExW(k, u"Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);

  char16_t name[64];
  DWORD nameChars = 64;
  ASSERT_EQ(RegEnumValueW(k, 0, name, &nameChars, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(WideToUtf8(name), "InstallDir");  // the case it was written with
  nameChars = 64;
  // The key holds two values, InstallDir and VER, so index 2 is past the end.
  EXPECT_EQ(RegEnumValueW(k, 2, name, &nameChars, nullptr, &type, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
  RegCloseKey(k);

  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Nothing", 0, KEY_READ, &k), ERROR_FILE_NOT_FOUND);
  // Software\\Apps has a subkey, yet deleting it succeeds and removes Orvane Teeline2 as well.
  EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u"Software\\Apps"), ERROR_SUCCESS);
  EXPECT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Apps\\Orvane Teeline2", 0, KEY_READ, &k),
            ERROR_FILE_NOT_FOUND);
}

// A reader in another process sees either the old value or the new one,
// whole, while a writer keeps replacing it. The reader goes on until it has
// seen the value change many times, so reads and writes did overlap.
TEST_F(RegistryTest, ReadersNeverSeeHalfAValue) {
  HKEY k;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Shared", 0, nullptr, 0, 0, nullptr, &k, nullptr), ERROR_SUCCESS);
  // The two values differ in fill byte and in length, so a torn read is caught. A buffer with
  // mixed 'a' and 'b' bytes, or with a length other than 4000 or 2000, equals neither vector.
  std::vector<BYTE> a(4000, 'a'), b(2000, 'b');
  RegSetValueExW(k, u"v", 0, REG_BINARY, a.data(), static_cast<DWORD>(a.size()));
  pid_t child = fork();
  if (child == 0) {
    for (int i = 0; i < 1000000; ++i) {  // until the reader stops it
      // Even i writes b and odd i writes a, so the first write already changes the value from the
      // initial a.
      const auto& v = i % 2 ? a : b;
      RegSetValueExW(k, u"v", 0, REG_BINARY, v.data(), static_cast<DWORD>(v.size()));
    }
    _exit(0);
  }
  constexpr int kChangesWanted = 40;
  int bad = 0, changes = 0;
  std::vector<BYTE> last = a;
  for (int i = 0; i < 200000 && changes < kChangesWanted; ++i) {
    // 5000 bytes holds either value; size comes back as the value's length and the buffer is cut
    // to that length.
    std::vector<BYTE> buf(5000);
    DWORD size = static_cast<DWORD>(buf.size());
    if (RegQueryValueExW(k, u"v", nullptr, nullptr, buf.data(), &size) != ERROR_SUCCESS) {
      ++bad;
      continue;
    }
    buf.resize(size);
    if (!(buf == a || buf == b)) ++bad;
    if (buf != last) ++changes, last = buf;
  }
  // The writer is killed once the reader has seen enough changes; the loop bound only limits a
  // writer that is never stopped.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(bad, 0);
  EXPECT_GE(changes, kChangesWanted) << "the reads did not overlap the writes";
  RegCloseKey(k);
}
