// Damaged data files: cut short anywhere or with bytes changed, every
// extraction gives either the right member or nothing, never wrong bytes
// or a crash; what lies after a member never matters to it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/crc32.h"
#include "game/media/archive/rar_blocks.h"
#include "game/media/archive/rar_extract.h"
#include "tests/media/archive/rar_known.h"
#include "tests/media/archive/sha256.h"

namespace {

// Where each member's data ends, by stored name.
std::map<std::string, uint64_t> DataEnds(const Bytes& archive) {
  std::map<std::string, uint64_t> ends;
  MemoryArchiveSource src(archive.data(), archive.size());
  auto visit = [](void* context, const RarEntry& e) {
    (*static_cast<std::map<std::string, uint64_t>*>(context))[e.name] = e.dataOffset + e.packSize;
    return false;
  };
  EXPECT_EQ(RarWalkEntries(src, visit, &ends, nullptr), RarWalkResult::kEnd);
  return ends;
}

// "ok" (right content), "none" (null) or "WRONG".
std::string Outcome(const Bytes& archive, const KnownMember& k) {
  MemoryArchiveSource src(archive.data(), archive.size());
  uint32_t size = 99;
  uint8_t* data = RarExtract(src, k.member, &size);
  if (!data) return size == 0 ? "none" : "WRONG";
  bool right = size == k.size && Sha256Hex(data, size) == k.sha256;
  std::free(data);
  return right ? "ok" : "WRONG";
}

// About `steps` evenly spread offsets, plus the last bytes of every member.
std::vector<size_t> Points(size_t size, const std::map<std::string, uint64_t>& ends, size_t steps) {
  std::vector<size_t> points;
  for (size_t p = 0; p < size; p += size / steps + 1) points.push_back(p);
  for (auto& [name, end] : ends)
    for (size_t d : {0, 1, 2, 7}) points.push_back(end - d);
  return points;
}

TEST(RarDamage, ATruncatedArchiveGivesOnlyTheMembersBeforeTheCut) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  for (const std::string& name : kKnownArchives) {
    Bytes full;
    ASSERT_TRUE(ReadTestArchive(name, &full));
    auto ends = DataEnds(full);
    for (size_t cut : Points(full.size(), ends, 47)) {
      Bytes part(full.begin(), full.begin() + cut);
      for (const KnownMember& k : kKnownMembers) {
        if (name != k.archive) continue;
        std::string expected = cut >= ends[k.member] ? "ok" : "none";
        EXPECT_EQ(Outcome(part, k), expected) << name << " " << k.member << " cut at " << cut;
      }
    }
  }
}

TEST(RarDamage, ChangedBytesNeverGiveWrongContent) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  for (const std::string& name : kKnownArchives) {
    Bytes full;
    ASSERT_TRUE(ReadTestArchive(name, &full));
    auto ends = DataEnds(full);
    size_t n = 0;
    for (size_t at : Points(full.size(), ends, 29)) {
      if (at >= full.size()) continue;
      Bytes damaged = full;
      damaged[at] ^= (n++ & 1) ? 0xFF : 0x01;  // a low bit or the whole byte
      for (const KnownMember& k : kKnownMembers) {
        if (name != k.archive) continue;
        std::string outcome = Outcome(damaged, k);
        if (at >= ends[k.member])
          EXPECT_EQ(outcome, "ok") << name << " " << k.member << " changed at " << at;
        else
          EXPECT_NE(outcome, "WRONG") << name << " " << k.member << " changed at " << at;
      }
    }
  }
}

TEST(RarDamage, ADamagedEarlierMemberOfASolidRunSpoilsTheLaterOne) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  Bytes archive;
  ASSERT_TRUE(ReadTestArchive("test_v2solid5.rar", &archive));
  auto ends = DataEnds(archive);
  archive[ends["p5.bin"] - 4000] ^= 0x55;  // inside p5.bin's packed data
  EXPECT_EQ(Outcome(archive, {"", "p5_solid.bin", 16384, kKnownMembers[8].sha256}), "none");
}

// Version 1.5 members carry no solid flag: in an archive marked solid each
// continues the one before. Rar15.rar was packed without that, so once it
// is marked solid only its first compressed member still comes out right.
TEST(RarDamage, InASolidArchiveEveryVersion15MemberContinuesTheStream) {
  TEEL_SKIP_WITHOUT_SHARED_TESTDATA();
  Bytes archive;
  ASSERT_TRUE(ReadTestArchive("Rar15.rar", &archive));
  archive[10] |= 0x08;  // main header flags
  uint32_t crc = Crc32(0, archive.data() + 9, 11);
  archive[7] = uint8_t(crc);
  archive[8] = uint8_t(crc >> 8);
  EXPECT_EQ(Outcome(archive, kKnownMembers[9]), "ok");  // EXE\TEST.EXE
  EXPECT_EQ(Outcome(archive, kKnownMembers[10]), "none");
  EXPECT_EQ(Outcome(archive, kKnownMembers[11]), "none");
}

}  // namespace
