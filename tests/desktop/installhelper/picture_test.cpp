// The connection animation from tick to tick, its picture, and the wave
// resource's chunks.
#include <gtest/gtest.h>

#include "desktop/installhelper/connect_picture.h"
#include "desktop/installhelper/wave_sound.h"

namespace {

using namespace lodestep;

TEST(ConnectAnimation, MovingSpriteTravelsTwentyTicksThenStays) {
  // Each row is {tick, x, y}. Ticks 0, 1 and 20 fit x = 35 - tick and y = 2 * tick, from (35, 0)
  // to (15, 40); ticks 25 and 30 stay at (15, 40).
  const int cases[][3] = {{0, 35, 0}, {1, 34, 2}, {20, 15, 40}, {25, 15, 40}, {30, 15, 40}};
  for (const auto& c : cases) {
    int x = 0, y = 0;
    MovingSpritePlace(c[0], &x, &y);
    EXPECT_EQ(x, c[1]);
    EXPECT_EQ(y, c[2]);
  }
}

TEST(ConnectAnimation, ConnectionShowsSuccessAfterTheTravelThenClosesThirtyTicksLater) {
  ConnectAnimation a;
  int ticks = 0;
  TickResult r;
  // A tick cap keeps a wrong state machine from spinning the test.
  while (!r.start_closing && ticks < 200) {
    // The status is connected on every tick; `end` must stay false throughout, since closing is
    // reported through start_closing.
    r = AnimationTick(&a, ConnectStatus::kConnected);
    ++ticks;
    EXPECT_FALSE(r.end);
  }
  // Fifty calls are counted, including the one that first sets start_closing.
  EXPECT_EQ(ticks, 21 + 29);
  EXPECT_TRUE(a.success);
}

TEST(ConnectAnimation, OtherEndsStopTheDialogAtOnce) {
  const std::pair<ConnectStatus, int> cases[] = {
      {ConnectStatus::kCancelled, 0}, {ConnectStatus::kFailed, 1}, {ConnectStatus::kTimedOut, 1}};
  // Cancelled ends with 0, and failed or timed out end with 1, each on the very first tick.
  for (auto [status, code] : cases) {
    ConnectAnimation a;
    TickResult r = AnimationTick(&a, status);
    EXPECT_TRUE(r.end);
    EXPECT_EQ(r.code, code);
  }
  ConnectAnimation waiting;
  // Thirty-one waiting ticks never end the dialog.
  for (int i = 0; i < 31; ++i) EXPECT_FALSE(AnimationTick(&waiting, ConnectStatus::kWaiting).end);
  EXPECT_EQ(waiting.counter, 0);  // restarted after thirty ticks
}

TEST(ConnectAnimation, PictureShowsTheSearchingOrTheSuccessSprite) {
  ConnectAnimation a;
  // A fresh animation has success false, so this is the searching picture; pixels are row-major,
  // at index row * 200 + column.
  Bitmap searching = ComposeConnectPicture(a);
  ASSERT_EQ(searching.width, 200);
  ASSERT_EQ(searching.height, 312);
  EXPECT_EQ(searching.pixels[0], 0xC0C0C0u);
  // Index 22 * 200 + 37 is row 22, column 37.
  EXPECT_EQ(searching.pixels[22 * 200 + 35 + 2], 0xE08A1Eu);  // the moving sprite's ring at (35, 0)
  a.success = true;
  Bitmap success = ComposeConnectPicture(a);
  // Row 62, column 18; the searching sprite's pixel has gone back to the background value that
  // pixels[0] has.
  EXPECT_EQ(success.pixels[(40 + 22) * 200 + 15 + 3], 0x2E9E3Eu);  // the check mark's disc at (15, 40)
  EXPECT_EQ(success.pixels[22 * 200 + 35 + 2], 0xC0C0C0u);
}

TEST(WaveResource, ChunksAreFoundAndDamagedFilesRefused) {
  // ReadWaveChunks fills the format, points `data` into the buffer and sets its byte count. In a
  // canonical file, 12 RIFF + 8 fmt header + 16 fmt body + 8 data header = 44 bytes come before
  // the samples, hence size = total - 44.
  std::vector<uint8_t> wave = ConnectedWaveResource();
  ce::WAVEFORMATEX format{};
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  ASSERT_TRUE(ReadWaveChunks(wave.data(), wave.size(), &format, &data, &size));
  EXPECT_EQ(format.wFormatTag, 1);
  EXPECT_EQ(format.nSamplesPerSec, 22050u);
  EXPECT_EQ(size, wave.size() - 44);
  // Keeping only the first 60 bytes leaves the headers in place but fewer sample bytes than the
  // data chunk declares.
  std::vector<uint8_t> cut(wave.begin(), wave.begin() + 60);
  EXPECT_FALSE(ReadWaveChunks(cut.data(), cut.size(), &format, &data, &size));
  std::vector<uint8_t> not_riff = wave;
  // Changing the first byte breaks the RIFF tag.
  not_riff[0] = 'X';
  EXPECT_FALSE(ReadWaveChunks(not_riff.data(), not_riff.size(), &format, &data, &size));
}

}  // namespace
