// Frame pacing on a virtual clock that moves only when the program sleeps: a
// quick frame sleeps once, until 32 ms after the last present; a slow one
// goes out at once. The clock is read a handful of times, never polled.
#include <gtest/gtest.h>

#include <vector>

#include "game/services/display.h"
#include "game/services/pacing.h"
#include "platform/ce/clock.h"

namespace {

ce::DWORD Clock = 0;
int Reads = 0;
bool ClockStandsStill = false;
std::vector<ce::DWORD> Sleeps;

ce::DWORD ReadClock() {
  ++Reads;
  return Clock;
}
void SleepOnClock(ce::DWORD ms) {
  Sleeps.push_back(ms);
  if (!ClockStandsStill) Clock += ms;
}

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
    ce::SetSleeper(SleepOnClock);
    saved_ = Display;
    Display.present = RecordPresent;
    Display.backBuffer = pixels_;
    Presents = 0;
    ClockStandsStill = false;
  }
  void TearDown() override {
    Display = saved_;
    ce::SetTickSource(nullptr);
    ce::SetSleeper(nullptr);
  }
  // Presents a frame that was ready at `ready`, the last present being at `last`.
  void Frame(ce::DWORD last, ce::DWORD ready) {
    Display.lastPresentTick = last;
    Clock = ready;
    Reads = 0;
    Sleeps.clear();
    PresentPaced();
  }
  GameDisplay saved_{};
  uint16_t pixels_[4] = {};
};

TEST_F(PacingTest, QuickFrameSleepsOnceUntil32msAfterTheLastPresent) {
  Frame(1000, 1005);
  EXPECT_EQ(Presents, 1);
  EXPECT_EQ(Sleeps, std::vector<ce::DWORD>{27});
  EXPECT_EQ(PresentedAt, 1032u);
  EXPECT_EQ(Display.lastPresentTick, 1032u);
  EXPECT_LE(Reads, 3);  // before the sleep, after it, and the note of the present
}

TEST_F(PacingTest, SlowFrameIsPresentedAtOnce) {
  Frame(1000, 1050);
  EXPECT_TRUE(Sleeps.empty());
  EXPECT_EQ(PresentedAt, 1050u);
  EXPECT_EQ(Display.lastPresentTick, 1050u);
}

TEST_F(PacingTest, WaitSurvivesTheTickCountWrapping) {
  Frame(0xFFFFFFF0u, 0xFFFFFFF5u);
  EXPECT_EQ(Sleeps, std::vector<ce::DWORD>{27});
  EXPECT_EQ(PresentedAt, 0x10u);
  Frame(0xFFFFFFF0u, 0x40u);  // already past the wrap and the 32 ms
  EXPECT_TRUE(Sleeps.empty());
  EXPECT_EQ(PresentedAt, 0x40u);
}

TEST_F(PacingTest, AClockThatStandsStillDoesNotHoldTheFrameForEver) {
  ClockStandsStill = true;
  Frame(1000, 1010);
  EXPECT_EQ(Presents, 1);
  EXPECT_FALSE(Sleeps.empty());
  EXPECT_LE(Sleeps.size(), 8u);
}

}  // namespace
