// The data file's RAR writer: the layout the game's reader walks (marker,
// main header, file headers with their CRCs, version 20, stored members,
// backslash names) and a read-back of every member.

#include <gtest/gtest.h>

#include <cstring>

#include "tools/asset/rar_check.h"
#include "tools/asset/rar_writer.h"

using namespace asset;

namespace {

Bytes Text(const char* s) { return Bytes(s, s + std::strlen(s)); }

// 0xCBF43926 is the well-known CRC-32 check value for "123456789".
TEST(RarWriter, Crc32IsTheStandardOne) {
  Bytes check = Text("123456789");
  EXPECT_EQ(Crc32(check.data(), check.size()), 0xCBF43926u);
}

TEST(RarWriter, LayoutOfMarkerMainHeaderAndFileHeader) {
  Bytes data = Text("hello");
  Bytes a = WriteRar({{"teeline2dat\\sound\\sound.blk", data}});
  const std::string name = "teeline2dat\\sound\\sound.blk";
  // The archive is a 7-byte marker, a 13-byte main header, a 32-byte fixed file header plus the
  // 27-byte name, and the 5 stored bytes: 7 + 13 + 32 + 27 + 5 = 84.
  ASSERT_EQ(a.size(), 7 + 13 + 32 + name.size() + data.size());
  EXPECT_EQ(0, std::memcmp(a.data(), "Rar!\x1A\x07\x00", 7));
  // Main header: CRC of bytes 9..19, type 0x73, size 13.
  EXPECT_EQ(a[9], 0x73);
  EXPECT_EQ(LoadU16(&a[12]), 13u);
  // A header's CRC is the low 16 bits of CRC-32 over the header bytes that follow its CRC field.
  // For the main header that is bytes 9 to 19, which is 11 bytes.
  EXPECT_EQ(LoadU16(&a[7]), Crc32(&a[9], 11) & 0xFFFF);
  // The file header starts right after the marker (7 bytes) and the main header (13 bytes).
  const uint8_t* f = &a[20];
  size_t head = LoadU16(f + 5);
  EXPECT_EQ(f[2], 0x74);
  EXPECT_EQ(head, 32 + name.size());
  // The same rule applies here: the CRC covers head - 2 bytes, starting after the file header's
  // own CRC field.
  EXPECT_EQ(LoadU16(f), Crc32(f + 2, head - 2) & 0xFFFF);
  EXPECT_EQ(LoadU32(f + 7), data.size());   // packed
  EXPECT_EQ(LoadU32(f + 11), data.size());  // unpacked
  EXPECT_EQ(LoadU32(f + 16), Crc32(data.data(), data.size()));
  EXPECT_EQ(f[24], 20);    // unpack version
  EXPECT_EQ(f[25], 0x30);  // stored
  EXPECT_EQ(LoadU16(f + 26), name.size());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(f + 32), name.size()), name);
  EXPECT_EQ(0, std::memcmp(f + head, "hello", 5));
}

TEST(RarWriter, MembersReadBackAndAreFoundWithEitherSlash) {
  Bytes big(200000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 7 + (i >> 9));
  // The members cover a size past 65535, a member with no bytes, and a short member whose name has
  // no slash.
  std::vector<RarMember> in = {{"teeline2dat\\start\\start.blk", big}, {"empty.blk", {}}, {"texture.raw", Text("tx")}};
  Bytes a = WriteRar(in);
  std::vector<RarMember> out;
  std::string error;
  ASSERT_TRUE(ReadStoredRar(a, &out, &error)) << error;
  ASSERT_EQ(out.size(), in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    EXPECT_EQ(out[i].name, in[i].name);
    EXPECT_EQ(out[i].data, in[i].data);
  }
  const RarMember* m = FindRarMember(out, "teeline2dat/START/start.blk");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->data.size(), big.size());
  // The same members must give the same bytes on every build.
  EXPECT_EQ(WriteRar(in), a) << "the same members must give the same bytes";
}

TEST(RarWriter, DamageIsNoticed) {
  Bytes a = WriteRar({{"a.blk", Text("some data")}});
  std::vector<RarMember> out;
  std::string error;
  Bytes data = a;
  // Flipping the last byte changes the stored data, so its CRC-32 no longer matches the one in the
  // file header.
  data.back() ^= 1;
  EXPECT_FALSE(ReadStoredRar(data, &out, &error));
  EXPECT_NE(error.find("CRC"), std::string::npos);
  Bytes header = a;
  // The changed byte lies inside the file header, which its 16-bit CRC covers.
  header[20 + 11] ^= 1;  // unpacked size
  EXPECT_FALSE(ReadStoredRar(header, &out, &error));
  // Cutting 3 bytes off the end leaves the stored data shorter than the header says.
  Bytes cut(a.begin(), a.end() - 3);
  EXPECT_FALSE(ReadStoredRar(cut, &out, &error));
}

}  // namespace
