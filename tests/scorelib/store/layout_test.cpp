// The bytes in the store file: keys and values exactly as laid out, read
// back with the store itself; and the file layer's seek rule.
#include <gtest/gtest.h>

#include <string>

#include "platform/ce/msgbox.h"
#include "scorelib/cehack/file_shim.h"
#include "scorelib/cehack/kv_store.h"
#include "scorelib/store/database.h"
#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

using tallyo_test::TempDevice;

TEST(Layout, KeysAndValuesAreExact) {
  TempDevice device;
  {
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    // The account is written directly through the store layer, not through an entry point.
    tallyo::StoreAccount(db, {u"bob", u"pw"});
    TallyoSection s = TallyoOpenSection(db, 0x0170, 1, u"G", 3, u"http://h/x.asp");
    uint8_t data[3] = {1, 2, 3};
    TallyoInsertItem(s, 0x40002110, data, 0);
    TallyoCloseSection(db, s);
    TallyoCloseDatabase(db);
  }
  // The raw store is reopened to compare its stored bytes with the expected layout.
  tallyo::KvStore* kv = tallyo::KvOpen(device.StorePath(), tallyo::KvOpenMode::kWriter, 0);
  ASSERT_NE(kv, nullptr);
  std::string v;
  ASSERT_TRUE(tallyo::KvFetch(kv, "SDBINFO", &v));
  // The account record is 550 bytes long, with the user in UTF-16, low byte first, at offset 0 and
  // the password at offset 510.
  ASSERT_EQ(v.size(), 550u);
  EXPECT_EQ(v.substr(0, 8), std::string("b\0o\0b\0\0\0", 8));
  EXPECT_EQ(v.substr(510, 6), std::string("p\0w\0\0\0", 6));
  ASSERT_TRUE(tallyo::KvFetch(kv, "SI_LIST", &v));
  // The section list holds the section id 0x0170 as two bytes, low byte first.
  EXPECT_EQ(v, std::string("\x70\x01", 2));
  ASSERT_TRUE(tallyo::KvFetch(kv, std::string("S\x70\x01", 3), &v));
  ASSERT_EQ(v.size(), 524u);
  // The 524-byte header starts with three 32-bit values, the first being the item size 3. The URL
  // follows in UTF-16 from byte 12.
  EXPECT_EQ(v.substr(0, 12), std::string("\3\0\0\0\1\0\0\0\1\0\0\0", 12));
  EXPECT_EQ(v.substr(12, 4), std::string("h\0t\0", 4));
  ASSERT_TRUE(tallyo::KvFetch(kv, std::string("S\x70\x01-\x10\x21\x00\x40", 8), &v));
  ASSERT_EQ(v.size(), 11u);
  // After the first four bytes come four zero bytes and then the three data bytes.
  EXPECT_EQ(v.substr(4), std::string("\0\0\0\0\1\2\3", 7));
  // There are exactly four keys: the account, the section list, the section header and the one
  // item.
  EXPECT_EQ(tallyo::KvKeys(kv).size(), 4u);
  tallyo::KvClose(kv);
}

std::u16string g_text, g_caption;
// This message box handler records the text and caption and answers IDOK, so the test can check
// what the file layer reported.
int Remember(ce::HWND, ce::LPCWSTR text, ce::LPCWSTR caption, ce::UINT) {
  g_text = text;
  g_caption = caption;
  return ce::IDOK;
}

TEST(Layout, FileLayerSeeksFromTheStartOnly) {
  TempDevice device;
  const tallyo::FileShim& shim = tallyo::kFileShim;
  int fd = shim.open(u"\\Tallyo\\f.bin", tallyo::kShimWriterCreate);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(shim.write(fd, "abcdef", 6), 6);
  tallyo::ShimStat st{};
  ASSERT_EQ(shim.fstat(fd, &st), 0);
  EXPECT_EQ(st.size, 6);
  // fstat reports a block size of 600.
  EXPECT_EQ(st.block_size, 600);
  ce::SetMessageBoxHandler(Remember);
  // Seeking from the end is not supported, so the offset 2 is taken from the start and the read
  // below gets "cdef".
  EXPECT_EQ(shim.lseek(fd, 2, tallyo::kShimSeekEnd), 2);  // reported, then from the start
  EXPECT_EQ(g_text, u"Unknown seek type");
  EXPECT_EQ(g_caption, u"Error in cehack:lseek()");
  // The handler is cleared so that later message boxes are not captured by this test.
  ce::SetMessageBoxHandler(nullptr);
  char buf[8] = {};
  EXPECT_EQ(shim.read(fd, buf, 8), 4);
  EXPECT_EQ(std::string(buf), "cdef");
  EXPECT_EQ(shim.close(fd), 0);
  // Opening a missing file without the create mode fails with -1.
  EXPECT_EQ(shim.open(u"\\Tallyo\\missing.bin", tallyo::kShimWriter), -1);
  EXPECT_EQ(shim.unlink(u"\\Tallyo\\f.bin"), 0);
}

}  // namespace
