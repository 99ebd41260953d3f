/*
 * Checks FindInBlock and FindInBlockSized against blocks built here: a 12-byte header whose bytes
 * 10 and 11 hold the entry count, then one 8-byte directory entry per name, then the payload. Each
 * entry stores the upper-case name hash and two offset words, and the tests show the payload
 * offset is high times 65000 plus low. FindInBlockSized also takes the block length, refuses
 * anything that would lie past it, and reports a member's size. The tests cover case-insensitive
 * names, duplicate names, counts above 255 and directories or blocks that are too short.
 */
#include "game/media/block/data_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/media/hash/name_hash.h"

namespace {

// high and low are the two halves of a payload offset: far.raw's high of 1 lands 65000 bytes in.
struct Entry {
  const char* name;
  uint16_t high, low;
};

// A block with the given directory and `payload` bytes of payload, where the
// payload byte at offset k holds k's low byte.
std::vector<uint8_t> MakeBlock(const std::vector<Entry>& entries, size_t payload, uint16_t count_override = 0) {
  // A nonzero count_override lets the header claim more entries than are written.
  uint16_t count = count_override ? count_override : static_cast<uint16_t>(entries.size());
  std::vector<uint8_t> b(12 + 8 * entries.size() + payload);
  b[10] = count & 0xff;
  b[11] = count >> 8;
  for (size_t i = 0; i < entries.size(); ++i) {
    uint8_t* e = &b[12 + 8 * i];
    // The hash is stored as four little-endian bytes, then high and low as little-endian words.
    uint32_t h = NameHashUpper(entries[i].name);
    for (int k = 0; k < 4; ++k) e[k] = static_cast<uint8_t>(h >> (8 * k));
    e[4] = entries[i].high & 0xff, e[5] = entries[i].high >> 8;
    e[6] = entries[i].low & 0xff, e[7] = entries[i].low >> 8;
  }
  for (size_t k = 0; k < payload; ++k) b[12 + 8 * entries.size() + k] = static_cast<uint8_t>(k);
  return b;
}

TEST(FindInBlock, NamesMatchInAnyCaseAndEarlierEntryWins) {
  // The first two names hash alike in upper case, so the first entry, at offset 5, answers both
  // spellings.
  auto b = MakeBlock({{"tick_8.wav", 0, 5}, {"TICK_8.WAV", 0, 9}, {"ball.lle", 0, 7}}, 16);
  const uint8_t* payload = b.data() + 12 + 24;
  EXPECT_EQ(FindInBlock(b.data(), "TICK_8.WAV"), payload + 5);
  EXPECT_EQ(FindInBlock(b.data(), "tick_8.wav"), payload + 5);
  EXPECT_EQ(FindInBlock(b.data(), "Ball.LLE"), payload + 7);
  EXPECT_EQ(FindInBlock(b.data(), "missing.wav"), nullptr);
  EXPECT_EQ(FindInBlock(nullptr, "ball.lle"), nullptr);
}

TEST(FindInBlock, OffsetHighStepsBy65000) {
  auto b = MakeBlock({{"far.raw", 1, 0}, {"farther.raw", 1, 3}}, 65010);
  const uint8_t* payload = b.data() + 12 + 16;
  EXPECT_EQ(FindInBlock(b.data(), "far.raw"), payload + 65000);
  EXPECT_EQ(FindInBlock(b.data(), "farther.raw"), payload + 65003);
  size_t size = 0;
  EXPECT_EQ(FindInBlockSized(b.data(), b.size(), "farther.raw", &size), payload + 65003);
  EXPECT_EQ(size, 7u);
}

TEST(FindInBlock, MoreThan255EntriesHoldNothing) {
  std::vector<Entry> entries(300, Entry{"x", 0, 0});
  entries[0].name = "first.wav";
  auto b = MakeBlock(entries, 4);
  EXPECT_EQ(FindInBlock(b.data(), "first.wav"), nullptr);
  EXPECT_EQ(FindInBlockSized(b.data(), b.size(), "first.wav", nullptr), nullptr);
  // With 255 entries the name is found again, so 255 is the largest count that is still searched.
  entries.resize(255);
  b = MakeBlock(entries, 4);
  EXPECT_NE(FindInBlock(b.data(), "first.wav"), nullptr);
}

TEST(FindInBlockSized, RefusesWhatLiesPastTheBlock) {
  // The payload is 4 bytes, so inside at 3 holds one byte, edge at 4 starts exactly at the end,
  // and beyond at 65000 lies far past it.
  auto b = MakeBlock({{"inside", 0, 3}, {"edge", 0, 4}, {"beyond", 1, 0}}, 4);
  size_t size = 99;
  EXPECT_NE(FindInBlockSized(b.data(), b.size(), "inside", &size), nullptr);
  // Size 1 is the gap from inside at 3 to edge at 4.
  EXPECT_EQ(size, 1u);
  EXPECT_EQ(FindInBlockSized(b.data(), b.size(), "edge", &size), nullptr);
  // A refused look-up still writes 0 through the size pointer.
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(FindInBlockSized(b.data(), b.size(), "beyond", &size), nullptr);
  // A directory that claims more entries than the block holds.
  auto short_dir = MakeBlock({{"inside", 0, 0}}, 0, 5);
  // The header claims 5 entries but only one is written, so the directory runs past the block and
  // nothing is found.
  EXPECT_EQ(FindInBlockSized(short_dir.data(), short_dir.size(), "inside", &size), nullptr);
  // 11 bytes do not even hold the 12-byte header.
  EXPECT_EQ(FindInBlockSized(b.data(), 11, "inside", &size), nullptr);
}

}  // namespace
