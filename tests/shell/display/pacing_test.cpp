// Frame pacing on a virtual clock that moves one millisecond each time it
// is read: a quick frame is held to 32 ms after the last present, a slow one
// goes out at once.
#include <gtest/gtest.h>

#include "game/services/display.h"
#include "game/services/pacing.h"
#include "platform/ce/clock.h"

namespace {

ce::DWORD Clock = 0;
ce::DWORD ReadClock() { return Clock++; }

ce::DWORD PresentedAt = 0;
int Presents = 0;
int RecordPresent(uint32_t, uint32_t, int32_t, int32_t, uint32_t, uint32_t, const uint16_t*) {
  PresentedAt = Clock;
  ++Presents;
  return 1;
}

class PacingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ce::SetTickSource(ReadClock);
    saved_ = Display;
    Display.present = RecordPresent;
    Display.backBuffer = pixels_;
    Presents = 0;
  }
  void TearDown() override {
    Display = saved_;
    ce::SetTickSource(nullptr);
  }
  // Presents a frame that was ready at `ready`, the last present being at `last`.
  void Frame(ce::DWORD last, ce::DWORD ready) {
    Display.lastPresentTick = last;
    Clock = ready;
    PresentPaced();
  }
  GameDisplay saved_{};
  uint16_t pixels_[4] = {};
};

TEST_F(PacingTest, QuickFrameIsHeldTo32ms) {
  Frame(1000, 1005);
  EXPECT_EQ(Presents, 1);
  EXPECT_EQ(PresentedAt, 1033u);  // the first reading at 1032 ended the wait
  EXPECT_GE(Display.lastPresentTick, 1032u);
}

TEST_F(PacingTest, SlowFrameIsPresentedAtOnce) {
  Frame(1000, 1050);
  EXPECT_EQ(PresentedAt, 1051u);  // one look at the clock, no wait
  EXPECT_EQ(Display.lastPresentTick, 1051u);
}

TEST_F(PacingTest, WaitSurvivesTheTickCountWrapping) {
  Frame(0xFFFFFFF0u, 0xFFFFFFF5u);
  EXPECT_EQ(PresentedAt, 0x11u);
  Frame(0xFFFFFFF0u, 0x40u);  // already past the wrap and the 32 ms
  EXPECT_EQ(PresentedAt, 0x41u);
}

}  // namespace
