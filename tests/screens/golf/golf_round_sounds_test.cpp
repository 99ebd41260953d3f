// The round's sounds as the golf screen plays them: "res:N" is the
// program's own WAVE resource N on the one-shot player, heard on the
// headless wave device's recording; a number the program lacks, or a name
// that is not a number, stays silent.
#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "game/media/sound/sound_mixer.h"
#include "game/screens/golf/golf_round_hooks.h"
#include "platform/ce/clock.h"
#include "tests/platform/support/headless_sound_environment.h"
#include "tests/screens/golf/recorded_sound.h"

namespace {

std::atomic<uint32_t> g_tick{1000};
ce::DWORD VirtualTick() { return g_tick; }

const std::string& WavPath() {
  static const std::string path = HeadlessWavPath("teel-round-sounds");
  return path;
}
const auto* const kEnvironment =
    testing::AddGlobalTestEnvironment(new HeadlessSoundEnvironment(WavPath(), VirtualTick, nullptr));

TEST(GolfRoundSounds, ResourceNamesPlayTheProgramsOwnSoundsWhileSoundIsOnAndOtherNamesStaySilent) {
  constexpr unsigned kSilent = 0;
  const struct Case {
    const char* name;
    bool soundOn;    // the player's sound option
    unsigned heard;  // the resource heard, or kSilent
  } cases[] = {
      {"res:122", true, 122},       // the perfect swing's chime
      {"res:169", true, 169},       // the cheer for a birdie or an eagle
      {"res:122", false, kSilent},  // the sound option covers these too
      {"res:137", true, kSilent},   // asked for, but not among the program's sounds
      {"res:122x", true, kSilent},  // not a number
      {"res:", true, kSilent},
  };
  const RoundHooks hooks = GolfRoundHooks();
  for (const Case& c : cases) {
    SetSoundOption(c.soundOn);
    uint32_t rate = 0;
    const std::vector<int16_t> before = RecordedSamples(WavPath(), &rate);
    hooks.sound(hooks.user, c.name);
    g_tick += 1500;  // longer than any of the program's sounds
    StopResourceWave();
    const std::vector<int16_t> after = RecordedSamples(WavPath(), &rate);
    if (c.heard == kSilent) {
      EXPECT_TRUE(after == before) << c.name << " was heard";
    } else {
      const std::vector<int16_t> sound = ResourceAsRecorded(c.heard, rate);
      ASSERT_FALSE(sound.empty()) << c.name;
      EXPECT_TRUE(Holds(after, sound)) << c.name;
    }
  }
}

}  // namespace
