// What a golfer hears while aiming: the real game headless on the first
// course's hole 1 with its sound recorded. Every 450 frames (about 14.5 s)
// a bird sings, the sound block's bird and the program's own chirps in turn.
#include <cstdint>
#include <vector>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/screens/golf/recorded_sound.h"
#include "tests/screens/golf/scripted_human.h"

namespace {

constexpr unsigned kSecondBirdWave = 168;

class GolfAmbienceRun : public GameRunTest {};

TEST_F(GolfAmbienceRun, AimingLongEnoughTheSecondBirdSingsTheProgramsOwnChirps) {
  // Practice, the first course's hole 1; the turn begins at about 6.3 s and
  // the golfer then only aims: the chirps come 900 frames later, near 35 s.
  wav = dir / "sound.wav";
  const std::vector<std::string> trace =
      Run(Tap(3100, 120, 309) + Tap(4000, 44, 225) + Tap(4200, 190, 300) + Tap(6200, 190, 300) + "at 40000 quit\n");
  ASSERT_EQ(Starting(trace, "title \"Teeline2-default's Turn\"").size(), 1u);
  ASSERT_EQ(Starting(trace, "shot ").size(), 0u);

  uint32_t rate = 0;
  const std::vector<int16_t> heard = RecordedSamples(wav, &rate);
  ASSERT_GT(rate, 0u) << "nothing was recorded";
  const std::vector<int16_t> chirps = ResourceAsRecorded(kSecondBirdWave, rate);
  ASSERT_GT(chirps.size(), static_cast<size_t>(rate / 4));
  // Nothing else plays then, so the chirps are there sample for sample.
  EXPECT_TRUE(Holds(heard, chirps)) << "the second bird is not heard";
}

}  // namespace
