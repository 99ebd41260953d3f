// Ambient sounds of the aiming sub-state.
#include "game/screens/golf/golf_ambience.h"

#include "game/golf/ball/clubs.h"
#include "game/media/sound/sound_mixer.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/golf/golf_state.h"

namespace {

constexpr int kAmbientChannel = 2;
constexpr int kBirdFrames = 450;
constexpr unsigned kSecondBirdWave = 168;  // the program's own WAVE resource

struct Ambience {
  uint32_t nextSound;  // tick of the next wind or quiet choice
  bool started;
  int frames;
  bool birdFromBlock;  // alternates "bird1.wav" and the second bird's resource
  uint32_t draws;      // the ambience's own random sequence
};

Ambience Amb;

// The ambience draws from a sequence of its own: the round's random source
// decides the ball's lies and a computer's errors, and a draw here on every
// aiming frame would make them hang on how long a golfer aims, so that a
// recorded round could not be played again exactly.
int AmbientRandom() {
  Amb.draws = Amb.draws * 214013u + 2531011u;
  return static_cast<int>((Amb.draws >> 16) & 0x7FFF);
}

}  // namespace

void ResetAmbience() { Amb = Ambience{}; }

void StepAmbience(uint32_t now) {
  const RoundState& r = Golf.round;
  if (r.game.currentPlayer < 0 || r.game.shot != ShotState::Aiming || r.club == kPutter) return;
  if (++Amb.frames % kBirdFrames == 0) {
    Amb.birdFromBlock = !Amb.birdFromBlock;
    if (Amb.birdFromBlock)
      PlayScreenSound("bird1.wav", kAmbientChannel, false);
    else
      PlayResourceWave(kSecondBirdWave);
  }
  if (Amb.started && static_cast<int32_t>(now - Amb.nextSound) < 0) return;
  Amb.started = true;
  const int strength = Golf.hole.wind.strength;
  if (strength > 5) {
    PlayScreenSound("wind.wav", kAmbientChannel, false);
    Amb.nextSound = now + (strength >= 8 ? 4600 : 8600);
    return;
  }
  // Three quiet resources with their pauses, or nothing (chosen again on
  // the next frame). The program carries none of the three, so only their
  // pauses are kept.
  static const uint32_t kPauses[3] = {8600, 6600, 7200};
  const int choice = AmbientRandom() % 4;
  if (choice < 3) Amb.nextSound = now + kPauses[choice];
}
