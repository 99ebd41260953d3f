/*
 * Tests small platform pieces one by one: wide-string formatting and conversion, loading a library
 * from the device's Windows folder, message boxes and their trace lines, registered resources, and
 * replaceable tick and time sources. Tests needing files use DeviceTest's fresh root; the rest
 * work on process-wide settings and reset each source or handler they change.
 */
#include <fstream>
#include <sstream>

#include "platform/ce/clock.h"
#include "platform/ce/file.h"
#include "platform/ce/module.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/resource.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "tests/platform/core/core_test_util.h"

using namespace ce;

TEST(Text, FormatWIsBoundedAndKnowsItsConversions) {
  char16_t buf[64];
  struct Case {
    const char16_t* fmt;
    int a;
    const char* want;
  } cases[] = {
      {u"%d", -42, "-42"}, {u"%03d", 7, "007"}, {u"%x", 255, "ff"}, {u"%-4d|", 5, "5   |"}, {u"%%%c", 'A', "%A"},
  };
  for (const auto& c : cases) {
    // Each case passes one int to a single conversion.
    FormatW(buf, 64, c.fmt, c.a);
    EXPECT_EQ(WideToUtf8(buf), c.want) << WideToUtf8(c.fmt);
  }
  FormatW(buf, 64, u"Teeline2-%s's Turn", u"Ann");
  EXPECT_EQ(WideToUtf8(buf), "Teeline2-Ann's Turn");
  // %S reads a narrow char string into the wide output.
  FormatW(buf, 8, u"%S and more", "abcdef");
  EXPECT_EQ(WideToUtf8(buf), "abcdef ");  // 7 characters and the terminator
  // é becomes the single byte 0xE9, and the CJK character, which has no narrow form, becomes '?'.
  EXPECT_EQ(WideToAnsi(u"caf\u00e9 \u4e2d"), "caf\xe9 ?");
  // A four-byte UTF-8 sequence needs two UTF-16 units.
  EXPECT_EQ(Utf8ToWide("\xf0\x9f\x8f\x8c").size(), 2u);  // a surrogate pair
  // Case is ignored beyond ASCII too.
  EXPECT_EQ(StrCmpIW(u"\u00c9T\u00c9", u"\u00e9t\u00e9"), 0);
}

using ModuleTest = DeviceTest;

TEST_F(ModuleTest, LoadsALibraryFromTheDeviceByName) {
  MakeHostDirs(root_ + "/fs/Windows");
  // TEST_MODULE_PATH names the built test library, copied under fs/Windows, where LoadLibraryW
  // finds it by bare name.
  std::ifstream in(TEST_MODULE_PATH, std::ios::binary);
  std::ofstream out(root_ + "/fs/Windows/CoreTestModule.dll", std::ios::binary);
  out << in.rdbuf();
  out.close();
  HMODULE m = LoadLibraryW(u"CoreTestModule");
  ASSERT_NE(m, nullptr);
  auto fn = reinterpret_cast<int (*)(int)>(GetProcAddressW(m, u"CoreTestTwice"));
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(fn(21), 42);
  EXPECT_EQ(GetProcAddressW(m, u"NoSuchExport"), nullptr);
  EXPECT_TRUE(FreeLibrary(m));
  EXPECT_EQ(LoadLibraryW(u"Absent"), nullptr);
}

using MessageTest = DeviceTest;

TEST_F(MessageTest, BoxesAnswerAndAreTraced) {
  std::string trace = root_ + "/trace.txt";
  SetTraceFile(trace);
  // With no handler installed the box answers IDABORT for this style.
  EXPECT_EQ(MessageBoxW(nullptr, u"Can't Load Hole [3]", u"Exception Error", MB_ABORTRETRYIGNORE), IDABORT);
  SetMessageBoxHandler([](HWND, LPCWSTR, LPCWSTR, UINT) { return IDIGNORE; });
  EXPECT_EQ(MessageBoxW(nullptr, u"x", u"y", MB_ABORTRETRYIGNORE), IDIGNORE);
  SetMessageBoxHandler(nullptr);
  // An empty path ends tracing, so the file can be read whole.
  SetTraceFile("");
  std::ifstream in(trace);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "msgbox \"Exception Error\" \"Can't Load Hole [3]\" -> abort\nmsgbox \"y\" \"x\" -> ignore\n");
}

TEST(Resource, RegisteredResourcesAreFoundByNumberAndType) {
  static const unsigned char wave[] = {'R', 'I', 'F', 'F'};
  RegisterResource(u"WAVE", MAKEINTRESOURCEW(122), wave, sizeof wave);
  // Type lookup ignores case: registered as WAVE, found as wave.
  HRSRC r = FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(122), u"wave");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(SizeofResource(nullptr, r), 4u);
  // LockResource returns the very array that was registered.
  EXPECT_EQ(LockResource(LoadResource(nullptr, r)), wave);
  EXPECT_EQ(FindResourceW(nullptr, MAKEINTRESOURCEW(123), u"WAVE"), nullptr);
}

TEST(Clock, SourcesCanBeReplaced) {
  SetTickSource([]() -> DWORD { return 1234; });
  EXPECT_EQ(GetTickCount(), 1234u);
  // Passing nullptr puts back the default source.
  SetTickSource(nullptr);
  SetTimeSource([]() -> int64_t { return 1016111109; });  // 14 March 2002 13:05:09 UTC
  SYSTEMTIME st;
  GetSystemTime(&st);
  EXPECT_EQ(st.wYear, 2002);
  EXPECT_EQ(st.wMonth, 3);
  EXPECT_EQ(st.wDay, 14);
  EXPECT_EQ(st.wHour, 13);
  EXPECT_EQ(st.wMinute, 5);
  EXPECT_EQ(st.wSecond, 9);
  SetTimeSource(nullptr);
}
