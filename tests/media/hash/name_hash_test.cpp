#include "game/media/hash/name_hash.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(NameHash, KnownValues) {
  EXPECT_EQ(NameHash(nullptr), 0u);
  EXPECT_EQ(NameHash(""), 0u);
  EXPECT_EQ(NameHash("abc"), 0x5229FC00u);
}

TEST(NameHash, FourLetterNameRunsAnEmptyGroup) {
  // "ball" ends exactly at a group boundary, so a fifth, empty group adds
  // the running state once more; "green" ends inside its second group.
  // Compare against a hash computed without that extra group.
  auto without_extra = [](const char* s) {
    uint32_t h = 0, result = 0;
    for (size_t off = 0; off < std::strlen(s); off += 4) {
      const char* p = s + off;
      uint32_t a = 0, b = 0;
      for (int k = 0; k < 4 && p[k]; ++k) {
        a |= uint32_t(int32_t(int8_t(p[k]))) << (24 - 8 * k);
        b |= uint32_t(int32_t(int8_t(p[k]))) << (8 * k);
      }
      h += a + b;
      for (int i = 0; i < 32; ++i) h = (a & (1u << i)) ? h << 1 : h ^ a;
      result += a ^ h;
    }
    return std::pair{result, h};
  };
  auto [ball, ball_h] = without_extra("ball");
  EXPECT_EQ(NameHash("ball"), ball + ball_h);
  EXPECT_EQ(NameHash("green"), without_extra("green").first);
}

TEST(NameHash, UpperCaseFormMatchesAcrossCase) {
  EXPECT_EQ(NameHashUpper("tick_8.wav"), NameHashUpper("TICK_8.WAV"));
  EXPECT_EQ(NameHashUpper("tick_8.wav"), NameHash("TICK_8.WAV"));
  // Bytes above 127 are not letters and stay as they are.
  EXPECT_EQ(NameHashUpper("\xe9t\xe9"), NameHash("\xe9T\xe9"));
}
