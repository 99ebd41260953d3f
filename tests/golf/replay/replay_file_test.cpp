// Replay files: what is written reads back the same, and a damaged or
// foreign file is refused with its reason.
#include <gtest/gtest.h>

#include <cstring>

#include "game/records/replay/replay_file.h"

namespace {

ReplayFile Sample() {
  ReplayFile f;
  f.courseShort = "Lakeside";
  f.courseLong = "Lakeside Water Club";
  f.coursePath = "\\Vareded\\lakeside.crs";
  f.date = ReplayDate{2026, 12, 13, 21, 5};
  f.players = {{"Ann", 0, 3, 41}, {"Computer1", 1, 2, 38}};
  f.start = ReplayStart::kResumeHole;
  f.firstTick = 12345;
  f.roundStart = {1, 2, 3, 4, 5};
  f.seeds = {7, 99};
  ReplayOp steps{};
  steps.kind = ReplayOpKind::kSteps;
  steps.count = 40;
  steps.delta = 32;
  ReplayOp adjust{};
  adjust.kind = ReplayOpKind::kAdjust;
  adjust.frame = 40;
  adjust.adjust.club = 3;
  adjust.adjust.aim[2] = -12.5f;
  ReplayOp swing{};
  swing.kind = ReplayOpKind::kInput;
  swing.frame = 40;
  swing.input = ReplayInputKind::kSwing;
  swing.down = 1;
  swing.delta = 17;
  f.ops = {steps, adjust, swing, steps};
  return f;
}

// The check sum of the bytes before it, put back after a change.
void Reseal(std::vector<uint8_t>* bytes) {
  // The checksum covers every byte but the last four, which hold it low byte first: byte k gets
  // bits 8k to 8k+7, so 0x11223344 is written as 44 33 22 11. The vector must be at least four
  // bytes long.
  const uint32_t h = ReplayChecksum(bytes->data(), bytes->size() - 4);
  for (int k = 0; k < 4; ++k) (*bytes)[bytes->size() - 4 + k] = static_cast<uint8_t>(h >> (8 * k));
}

TEST(ReplayFile, WhatIsWrittenReadsBackTheSame) {
  const std::vector<uint8_t> bytes = EncodeReplay(Sample());
  ReplayFile back;
  ASSERT_EQ(DecodeReplay(bytes.data(), bytes.size(), &back), kReplayOk);
  // Comparing the re-encoded bytes with the first encoding shows that decoding keeps every field
  // the encoder writes, beyond the few spot checks that follow.
  EXPECT_EQ(EncodeReplay(back), bytes);
  EXPECT_EQ(back.players[1].name, "Computer1");
  ASSERT_EQ(back.ops.size(), 4u);
  EXPECT_EQ(back.ops[1].adjust.aim[2], -12.5f);
  EXPECT_EQ(back.ops[2].delta, 17);
}

TEST(ReplayFile, ARoundWithAnOptionChangeIsWrittenAsVersionTwoAndOneWithoutAsVersionOne) {
  // The version byte sits just after the four magic bytes.
  const size_t kVersionAt = 4;
  ReplayFile changed = Sample();
  ReplayOp playOut{};
  playOut.kind = ReplayOpKind::kInput;
  playOut.frame = 80;
  playOut.input = ReplayInputKind::kPlayOut;
  playOut.down = 1;
  changed.ops.push_back(playOut);
  // The encoder picks the version from the content: one play-out input op raises it from 1 to 2.
  std::vector<uint8_t> bytes = EncodeReplay(changed);
  EXPECT_EQ(EncodeReplay(Sample())[kVersionAt], 1);
  ASSERT_EQ(bytes[kVersionAt], 2);
  ReplayFile back;
  ASSERT_EQ(DecodeReplay(bytes.data(), bytes.size(), &back), kReplayOk);
  ASSERT_EQ(back.ops.size(), 5u);
  EXPECT_EQ(back.ops[4].input, ReplayInputKind::kPlayOut);
  EXPECT_EQ(back.ops[4].down, 1);
  EXPECT_EQ(back.ops[4].frame, 80u);
  // A first-version file never held one: such bytes are damage.
  bytes[kVersionAt] = 1;
  // The checksum covers the version byte, so without resealing the decoder would answer kChecksum
  // instead of reaching the version-1 rule.
  Reseal(&bytes);
  EXPECT_EQ(DecodeReplay(bytes.data(), bytes.size(), &back), ReplayError::kDamaged);
  // A second-version file without one writes back as it was read.
  std::vector<uint8_t> plain = EncodeReplay(Sample());
  plain[kVersionAt] = 2;
  Reseal(&plain);
  ASSERT_EQ(DecodeReplay(plain.data(), plain.size(), &back), kReplayOk);
  // A version-2 file re-encodes as version 2 even with no play-out op, so the decoded file must
  // carry the version it was read with.
  EXPECT_EQ(EncodeReplay(back), plain);
}

TEST(ReplayFile, ADamagedOrForeignFileIsRefusedWithItsReason) {
  const std::vector<uint8_t> good = EncodeReplay(Sample());
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    ReplayError expected;
  };
  std::vector<Case> cases;
  // Five bytes are shorter than any header, so length is checked before the magic.
  cases.push_back({"a few bytes", {'T', 'L', 'R', 'P', 1}, ReplayError::kTooShort});
  std::vector<uint8_t> foreign = good;
  foreign[0] = 'P';
  cases.push_back({"another magic", foreign, ReplayError::kNotAReplay});
  std::vector<uint8_t> newer = good;
  newer[4] = kReplayVersion + 1;
  // Resealed so that the version check, not the checksum, refuses the file.
  Reseal(&newer);
  cases.push_back({"a newer version", newer, ReplayError::kNewerVersion});
  std::vector<uint8_t> flipped = good;
  // Not resealed: flipping one bit mid-file must be caught by the checksum alone.
  flipped[good.size() / 2] ^= 0x40;
  cases.push_back({"a byte changed", flipped, ReplayError::kChecksum});
  // Cutting nine bytes drops the stored sum, so the last four bytes left no longer match.
  std::vector<uint8_t> cut(good.begin(), good.end() - 9);
  cases.push_back({"cut short", cut, ReplayError::kChecksum});
  std::vector<uint8_t> longer = good;
  // A zero goes in before the checksum and the file is resealed, so the sum passes and only the
  // parser sees the extra byte.
  longer.insert(longer.end() - 4, 0);
  Reseal(&longer);
  cases.push_back({"a byte after the last op", longer, ReplayError::kDamaged});
  std::vector<uint8_t> month = good;
  // The month is after the magic, version, flags and the three strings.
  const size_t monthAt = 8 + 2 + 8 + 2 + 19 + 2 + 21 + 2;
  month[monthAt] = 13;
  Reseal(&month);
  cases.push_back({"month 13", month, ReplayError::kDamaged});
  for (const Case& c : cases) {
    ReplayFile out;
    EXPECT_EQ(DecodeReplay(c.bytes.data(), c.bytes.size(), &out), c.expected) << c.what;
    // No ops are left in the output after any refusal.
    EXPECT_TRUE(out.ops.empty()) << c.what;
  }
}

}  // namespace
