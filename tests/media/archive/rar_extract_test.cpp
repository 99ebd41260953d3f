// Extraction of the data file's members: every member of the shared test
// archives, the name rule, the unpack-version rule, and hand-made streams
// that a decoder must refuse.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/crc32.h"
#include "game/media/archive/rar_blocks.h"
#include "game/media/archive/rar_extract.h"
#include "tests/media/archive/rar_fixture.h"
#include "tests/media/archive/rar_known.h"
#include "tests/media/archive/sha256.h"

namespace {

struct Extracted {
  std::unique_ptr<uint8_t, decltype(&std::free)> data{nullptr, &std::free};
  uint32_t size = 0;
  std::string Text() const { return std::string(reinterpret_cast<char*>(data.get()), size); }
};

Extracted FromBytes(const Bytes& archive, const char* member) {
  MemoryArchiveSource src(archive.data(), archive.size());
  Extracted e;
  e.size = 12345;
  e.data.reset(RarExtract(src, member, &e.size));
  if (!e.data) {
    EXPECT_EQ(e.size, 0u) << member;
  }
  return e;
}

Extracted FromTestFile(const std::string& archive, const char* member) {
  HostFileArchiveSource src(TestArchivePath(archive));
  EXPECT_TRUE(src.IsOpen()) << "cannot open shared test file " << TestArchivePath(archive);
  Extracted e;
  e.data.reset(RarExtract(src, member, &e.size));
  return e;
}

TEST(RarExtract, EveryKnownMemberHasItsLengthAndDigest) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  for (const KnownMember& k : kKnownMembers) {
    SCOPED_TRACE(std::string(k.archive) + " " + k.member);
    Extracted e = FromTestFile(k.archive, k.member);
    ASSERT_TRUE(e.data);
    EXPECT_EQ(e.size, k.size);
    EXPECT_EQ(Sha256Hex(e.data.get(), e.size), k.sha256);
  }
}

TEST(RarExtract, NamesMatchWithEitherSeparatorOrUnderscoreInAnyCase) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  struct Case {
    const char* archive;
    const char* name;
    bool found;
  } cases[] = {
      {"Rar2.rar", "exe/test.exe", true},   {"Rar2.rar", "EXE\\TEST.EXE", true},
      {"Rar2.rar", "exe_test.exe", true},   {"Rar15.rar", "jpg/test.jpg", true},
      {"Rar15.rar", "tect.txt", true},      {"Rar2.rar", "????.TXT", true},
      {"Rar2.rar", "test.exe", false},      {"Rar2.rar", "exe/test.ex", false},
      {"Rar2.rar", "exe/test.exe ", false}, {"Rar2.rar", "", false},
      {"Rar2.rar", "exe", false},  // a directory entry has no content
      {"Rar15.rar", "JPG", false},
  };
  for (const Case& c : cases) {
    Extracted e = FromTestFile(c.archive, c.name);
    EXPECT_EQ(bool(e.data), c.found) << c.archive << " " << c.name;
  }
  // "_" in a stored name matches both separators.
  Bytes a = BuildArchive({StoredMember("dir_x.bin", "under"), StoredMember("teeline2dat\\sound\\sound.blk", "sounds")});
  EXPECT_EQ(FromBytes(a, "dir/x.bin").Text(), "under");
  EXPECT_EQ(FromBytes(a, "DIR\\X.BIN").Text(), "under");
  EXPECT_EQ(FromBytes(a, "teeline2dat/sound/sound.blk").Text(), "sounds");
}

TEST(RarExtract, StoredMembersAndDirectoriesStayOutsideASolidRun) {
  // A stored member and a directory entry put between the two members of
  // the solid run: the second still continues the first.
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  Bytes archive;
  ASSERT_TRUE(ReadTestArchive("test_v2solid5.rar", &archive));
  FixtureMember dir;
  dir.name = "folder";
  dir.flags = 0x00E0;
  Bytes extra = BuildArchive({StoredMember("between.txt", "stored"), dir});
  extra.erase(extra.begin(), extra.begin() + 20);                        // marker and main header
  archive.insert(archive.begin() + 0x2033, extra.begin(), extra.end());  // before p5_solid.bin
  Extracted e = FromBytes(archive, "p5_solid.bin");
  ASSERT_TRUE(e.data);
  EXPECT_EQ(Sha256Hex(e.data.get(), e.size), kKnownMembers[8].sha256);
  EXPECT_EQ(FromBytes(archive, "between.txt").Text(), "stored");
}

RarWalkResult Walk(const Bytes& archive) {
  MemoryArchiveSource src(archive.data(), archive.size());
  return RarWalkEntries(
      src, [](void*, const RarEntry&) { return false; }, nullptr, nullptr);
}

TEST(RarExtract, HeaderCrcSpansFollowEachBlockKind) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  for (const std::string& name : kKnownArchives) {
    Bytes archive;
    ASSERT_TRUE(ReadTestArchive(name, &archive));
    EXPECT_EQ(Walk(archive), RarWalkResult::kEnd) << name;
  }

  // rar2-unix-owner.rar: a Unix owner sub-block at 0x4d (its CRC covers its
  // 8 data bytes at 0x5f) and a recovery record at 0x67 (its CRC covers the
  // header only; data from 0x81).
  Bytes owner;
  ASSERT_TRUE(ReadTestArchive("rar2-unix-owner.rar", &owner));
  Bytes changed = owner;
  changed[0x60] ^= 1;
  EXPECT_EQ(Walk(changed), RarWalkResult::kDamaged);
  changed = owner;
  changed[0x100] ^= 1;
  EXPECT_EQ(Walk(changed), RarWalkResult::kEnd);

  // rar15-comment.rar: the comment packed inside the main header (from
  // 0x21) is outside the header's CRC; the fixed part is inside it.
  Bytes comment;
  ASSERT_TRUE(ReadTestArchive("rar15-comment.rar", &comment));
  changed = comment;
  changed[0x22] ^= 1;
  EXPECT_EQ(FromBytes(changed, "FILE2.TXT").Text(), "baaaar\r\n");
  changed = comment;
  changed[0x10] ^= 1;
  EXPECT_FALSE(FromBytes(changed, "FILE2.TXT").data);
}

TEST(RarExtract, AMemberOutsideVersions13To20EndsTheSearch) {
  for (int version : {12, 13, 15, 20, 21, 29}) {
    FixtureMember first = StoredMember("first.txt", "one");
    first.unpVer = uint8_t(version);
    Bytes a = BuildArchive({first, StoredMember("second.txt", "two")});
    bool inRange = version >= 13 && version <= 20;
    EXPECT_EQ(bool(FromBytes(a, "first.txt").data), inRange) << version;
    EXPECT_EQ(bool(FromBytes(a, "second.txt").data), inRange) << version;
  }
}

TEST(RarExtract, StoredMembersNeedMatchingSizesAndCrc) {
  Bytes a = BuildArchive({StoredMember("empty", ""), StoredMember("full", "content")});
  Extracted empty = FromBytes(a, "empty");
  EXPECT_TRUE(empty.data);  // an empty member is found, with length 0
  EXPECT_EQ(empty.size, 0u);

  FixtureMember badCrc = StoredMember("x", "content");
  badCrc.crc ^= 1;
  FixtureMember badSize = StoredMember("x", "content");
  badSize.unpSize = 6;
  FixtureMember encrypted = StoredMember("x", "content");
  encrypted.flags = 0x0004;
  FixtureMember unknownMethod = StoredMember("x", "content");
  unknownMethod.method = 0x36;
  for (const FixtureMember& m : {badCrc, badSize, encrypted, unknownMethod})
    EXPECT_FALSE(FromBytes(BuildArchive({m}), "x").data);
}

// A version 2.0 stream: a table block whose 19 level codes are all
// levelLength bits long (with 5, level code i is i in 5 bits), then the
// given main, distance and repeat lengths one by one, then the items as
// (value, bits) fields and 16 one bits, so nothing reads as zero padding.
using Fields = std::vector<std::pair<uint32_t, int>>;
Bytes Stream20(const std::vector<std::pair<int, int>>& lengths, const Fields& items, int levelLength = 5) {
  BitWriter w;
  w.Put(0, 2);  // not audio, fresh lengths
  for (int i = 0; i < 19; ++i) w.Put(uint32_t(levelLength), 4);
  uint8_t all[298 + 48 + 28] = {};
  for (auto [symbol, length] : lengths) all[symbol] = uint8_t(length);
  for (uint8_t l : all) w.Put(l, 5);
  for (auto [v, n] : items) w.Put(v, n);
  w.Put(0xFFFF, 16);
  return w.Take();
}

TEST(RarExtract, HandMadeStreamsDecodeOrAreRefused) {
  // Main table: 'A' and the first length slot, one bit each ('A' = 0,
  // match = 1); distance table: slot 0 (distance 1) in one bit.
  const std::vector<std::pair<int, int>> aAndMatch = {{'A', 1}, {270, 1}, {298, 1}};
  struct Case {
    const char* what;
    Bytes packed;
    std::string content;
    uint32_t unpSize;
    bool ok;
  } cases[] = {
      {"a literal then a 3-byte match", Stream20(aAndMatch, {{0, 1}, {1, 1}, {0, 1}}), "AAAA", 4, true},
      // Refused even though a zeroed window would give these very bytes.
      {"a match before the first byte", Stream20(aAndMatch, {{1, 1}, {0, 1}}), std::string(3, 0), 3, false},
      {"a match past the member's end", Stream20(aAndMatch, {{0, 1}, {1, 1}, {0, 1}}), "AAA", 3, false},
      {"level lengths that cannot form a code", Stream20(aAndMatch, {{0, 1}}, 1), "A", 1, false},
      {"a bit pattern that is no code", Stream20({{'A', 1}}, {{1, 1}}), "A", 1, false},
      {"a single literal", Stream20(aAndMatch, {{0, 1}}), "A", 1, true},
  };
  // A level code 16 (repeat) at the start of the lengths has nothing to repeat.
  BitWriter w;
  w.Put(0, 2);
  for (int i = 0; i < 19; ++i) w.Put(5, 4);
  w.Put(16, 5);
  w.Put(0, 2);
  Bytes repeatFirst = w.Take();
  repeatFirst.resize(repeatFirst.size() + 200, 0);

  for (const Case& c : cases) {
    FixtureMember m;
    m.name = "m";
    m.packed = c.packed;
    m.unpSize = c.unpSize;
    m.crc = Crc32(0, c.content.data(), c.content.size());
    m.method = 0x33;
    Extracted e = FromBytes(BuildArchive({m}), "m");
    EXPECT_EQ(bool(e.data), c.ok) << c.what;
    if (c.ok && e.data) {
      EXPECT_EQ(e.Text(), c.content) << c.what;
    }
  }
  FixtureMember m;
  m.name = "m";
  m.packed = repeatFirst;
  m.unpSize = 1;
  m.method = 0x33;
  EXPECT_FALSE(FromBytes(BuildArchive({m}), "m").data);
}

TEST(RarExtract, AMemberLongerThanTheWindowWrapsItIntact) {
  // Bytes 0..254 as 9-bit literals, then 258-byte matches 255 back, then
  // 260-byte matches 765000 back (3000 periods) reaching across the 1 MB
  // window's wrap: the member is i % 255 at every offset i.
  std::vector<std::pair<int, int>> lengths = {{297, 1}, {298 + 15, 1}, {298 + 43, 1}};
  for (int i = 0; i < 255; ++i) lengths.push_back({i, 9});
  Fields items;
  for (uint32_t i = 0; i < 255; ++i) items.push_back({256 + i, 9});
  for (int n = 0; n < 3500; ++n) items.insert(items.end(), {{0, 1}, {31, 5}, {0, 1}, {62, 6}});
  for (int n = 0; n < 3000; ++n) items.insert(items.end(), {{0, 1}, {31, 5}, {1, 1}, {44103, 16}});
  std::string content(255 + 3500 * 258 + 3000 * 260, 0);
  for (size_t i = 0; i < content.size(); ++i) content[i] = char(i % 255);

  FixtureMember m;
  m.name = "long";
  m.packed = Stream20(lengths, items);
  m.unpSize = uint32_t(content.size());
  m.crc = Crc32(0, content.data(), content.size());
  m.method = 0x35;
  Extracted e = FromBytes(BuildArchive({m}), "long");
  ASSERT_TRUE(e.data);
  EXPECT_TRUE(e.Text() == content);
}

TEST(RarExtract, ARatioNoStreamCanReachIsRefusedBeforeAllocating) {
  FixtureMember m;
  m.name = "huge";
  m.packed = Bytes(4, 0);
  m.unpSize = 0xFFFFFFF0u;  // far more than 4 packed bytes can code
  m.method = 0x33;
  EXPECT_FALSE(FromBytes(BuildArchive({m}), "huge").data);
}

TEST(RarExtract, SourcesReadOnlyWhatIsThere) {
  const uint8_t bytes[4] = {1, 2, 3, 4};
  MemoryArchiveSource mem(bytes, sizeof bytes);
  uint8_t out[4];
  EXPECT_TRUE(mem.ReadAt(1, out, 3));
  EXPECT_FALSE(mem.ReadAt(2, out, 3));
  EXPECT_FALSE(mem.ReadAt(~0ull, out, 1));
  HostFileArchiveSource missing("/nonexistent/teel.rar");
  EXPECT_FALSE(missing.IsOpen());
  uint32_t size = 7;
  EXPECT_EQ(RarExtract(missing, "x", &size), nullptr);
  EXPECT_EQ(size, 0u);
}

}  // namespace
