/*
 * Builds small WAVE files to check that WalkRiff finds the data chunk within both the buffer
 * length and the stored RIFF length, and that ReadWaveFormat reads the format chunk it found.
 * Lengths that reach past the sound, cut files and a wrong form tag are refused. The last test
 * registers the program's sounds and reads each one through the resource calls.
 */
#include "game/media/sound/riff.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/media/sound/sound_mixer.h"
#include "platform/ce/resource.h"

namespace {

// Appends v as four little-endian bytes.
void Put32(std::vector<uint8_t>& w, uint32_t v) {
  for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint8_t>(v >> (8 * k)));
}

// Appends four characters, without a terminator.
void Tag(std::vector<uint8_t>& w, const char* t) {
  for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint8_t>(t[k]));
}

// RIFF header, an odd-length "LIST" chunk (not padded), "fmt ", "data".
std::vector<uint8_t> Sound(uint32_t dataLen, uint32_t dataHeld) {
  std::vector<uint8_t> w;
  Tag(w, "RIFF"), Put32(w, 0), Tag(w, "WAVE");
  // The LIST chunk has an odd length of 3 and no pad byte; fmt follows directly after its three
  // bytes.
  Tag(w, "LIST"), Put32(w, 3), w.insert(w.end(), {1, 2, 3});
  Tag(w, "fmt "), Put32(w, 16);
  for (uint8_t b : {1, 0, 1, 0, 0x11, 0x2B, 0, 0, 0x11, 0x2B, 0, 0, 1, 0, 8, 0}) w.push_back(b);
  // dataLen is the length stated in the header and dataHeld the number of bytes actually appended,
  // so a test can claim more than is there.
  Tag(w, "data"), Put32(w, dataLen), w.insert(w.end(), dataHeld, 200);
  // The RIFF size, the file length less the 8 bytes of tag and size, is only known once everything
  // is written, so it is patched in last.
  uint32_t riff = static_cast<uint32_t>(w.size() - 8);
  for (int k = 0; k < 4; ++k) w[4 + k] = static_cast<uint8_t>(riff >> (8 * k));
  return w;
}

TEST(Riff, WalksChunksAndReadsTheFormat) {
  auto s = Sound(10, 10);
  WaveChunks c;
  ASSERT_TRUE(WalkRiff(s.data(), s.size(), &c));
  EXPECT_EQ(c.dataBytes, 10u);
  // data points at the last 10 bytes of the file.
  EXPECT_EQ(c.data, s.data() + s.size() - 10);
  WaveFormat f;
  ASSERT_TRUE(ReadWaveFormat(c, &f));
  EXPECT_EQ(f.rate, 11025u);
  EXPECT_EQ(f.bits, 8);
  EXPECT_TRUE(WalkRiff(s.data(), SIZE_MAX, &c));  // bounded by the RIFF length
}

TEST(Riff, LengthsPastTheSoundAreRefused) {
  // Even with SIZE_MAX as the buffer length, the stored RIFF length ends the sound one byte before
  // the claimed data.
  auto s = Sound(11, 10);  // data chunk claims one byte more than held
  WaveChunks c;
  EXPECT_FALSE(WalkRiff(s.data(), s.size(), &c));
  EXPECT_FALSE(WalkRiff(s.data(), SIZE_MAX, &c));
  auto good = Sound(10, 10);
  for (size_t cut = 0; cut < good.size(); ++cut) EXPECT_FALSE(WalkRiff(good.data(), cut, &c)) << cut;
  // Byte 8 starts the form tag, so WAVE becomes XAVE.
  good[8] = 'X';  // not WAVE
  EXPECT_FALSE(WalkRiff(good.data(), good.size(), &c));
}

TEST(ProgramSounds, ThreeEightKilohertzMonoWaves) {
  // Registering the program sounds makes them reachable through FindResourceW under the WAVE type.
  RegisterProgramSounds();
  for (unsigned id : {122u, 168u, 169u}) {
    ce::HRSRC r = ce::FindResourceW(nullptr, ce::MAKEINTRESOURCEW(id), u"WAVE");
    ASSERT_NE(r, nullptr) << id;
    auto* bytes = static_cast<const uint8_t*>(ce::LockResource(ce::LoadResource(nullptr, r)));
    WaveChunks c;
    WaveFormat f;
    ASSERT_TRUE(WalkRiff(bytes, ce::SizeofResource(nullptr, r), &c));
    ASSERT_TRUE(ReadWaveFormat(c, &f));
    EXPECT_EQ(f.rate, 8000u);
    EXPECT_EQ(f.bits, 8);
    EXPECT_EQ(f.channels, 1);
    EXPECT_GT(c.dataBytes, 2000u);
  }
  // 137 is not one of the registered sounds, so it is not found.
  EXPECT_EQ(ce::FindResourceW(nullptr, ce::MAKEINTRESOURCEW(137), u"WAVE"), nullptr);
}

}  // namespace
