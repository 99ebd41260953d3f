// RoundState: everything a round in play needs besides the GameState the
// other screens read: the hole and ball, the swing meter, the aim and club,
// and the shot's sequencing. Passed by pointer to every round operation, so
// the golf screen, the tests and teeltool autoplay drive the same logic.
#pragma once

#include <cstdint>

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "game/golf/round/game_state.h"
#include "game/golf/swing/swing_meter.h"
#include "game/golf/swing/swing_shot.h"

struct RoundState;

// What the round asks of its surroundings. Any slot may be null.
struct RoundHooks {
  // Loads hole `number` into h and puts the ball on its tee; false when
  // the hole cannot be loaded (the loader has told the player).
  bool (*loadHole)(void* user, int number, Hole* h, Ball* b);
  // Plays a sound: a sound block member by file name, or "res:N" for the
  // program's own WAVE resource N.
  void (*sound)(void* user, const char* name);
  // A new turn began (the window title names the player).
  void (*turnStarted)(void* user, RoundState* r);
  // A human player's shot travelled this far (whole yards; 0 into a hazard).
  void (*shotDistance)(void* user, RoundState* r, int player, int yards);
  // A human player finished a hole; last is set on the round's last hole.
  void (*holeResult)(void* user, RoundState* r, int player, bool last);
  // Every player finished the hole; final when the round is over.
  void (*holeFinished)(void* user, RoundState* r, bool final);
  // The seed of the random source for a hole load (its wind is drawn from
  // it); null keeps the source as it is.
  uint32_t (*holeSeed)(void* user);
  void* user;
};

// What reaches the round from outside besides its frames.
enum class RoundInput : uint8_t {
  kStep = 0,       // RoundStep: a frame
  kSwing = 1,      // RoundSwingInput
  kMulligan = 2,   // MulliganAccepted
  kRetryHole = 3,  // a hole load tried again
  kSkipHole = 4,   // a hole that did not load left unplayed
  kPlayOut = 5,    // SetPlayOut: the pick-up option changed (down: people play out)
};

// Watches everything that reaches the round, for a recording: `before`
// comes before each frame step or input (with the frame count the round is
// at), `after` when it has been taken, `seed` with each hole's seed. Any
// slot may be null.
struct RoundWatch {
  void (*before)(void* user, const RoundState& r, RoundInput input, bool down, uint32_t now);
  void (*after)(void* user, const RoundState& r);
  void (*seed)(void* user, uint32_t seed);
  void* user;
};

// Camera modes the round selects.
inline constexpr uint8_t kCameraPlayer = 1;
inline constexpr uint8_t kCameraTop = 4;
inline constexpr uint8_t kCameraNearCup = 5;
inline constexpr uint8_t kCameraLanding = 6;
inline constexpr uint8_t kCameraGreen = 7;
inline constexpr uint8_t kCameraRedraw = 8;

inline constexpr int kBannerFrames = 30;
inline constexpr uint32_t kSwingStartDelayMs = 150;

struct RoundState {
  GameState game;
  Hole* hole;  // not owned: large, and reused hole after hole
  Ball ball;
  RoundHooks hooks;
  RoundWatch watch;
  uint32_t swingScheme;  // the game's setting (kSchemeEasy ...)
  float calibratedSpeed;

  // the turn
  int club;
  int clubGroup;  // 0 woods, 1 irons, 2 putter, 3 wedges
  int groupIndex[4];
  int spin;  // spin selection 0-3
  bool swingArmed;
  float aimDistance;  // yards shown for the aim
  SwingMeter meter;
  uint32_t meterDoneTick;  // when the tap that completed the meter came
  bool meterDoneByTap;

  // the shot
  bool computerShot;
  float plannedPower;  // a computer's planned power fraction, before its skill's scatter
  bool launched;
  bool impact;      // the ball moves (the swing's impact picture passed)
  int animPicture;  // index into the animation sequence
  int animCount;
  int strengthClass;
  SwingAnimation animation;
  uint32_t nextFrameTick;  // the next swing picture
  bool skip;               // a tap during the shot: no drawing, no pacing
  bool hazardShot;
  bool holed;
  int stepsSinceLaunch;
  int stepsSinceBounceSound;
  bool fellBack;  // the camera switched to the landing view
  Vec3 predictedRest;
  float travelled;
  const char* hazardText;
  int bannerFrames;        // frames left of the current banner
  bool thinking;           // "Thinking..." banner of a computer's turn
  uint32_t frames;         // frames stepped in this round
  ShotState promptReturn;  // where a prompt answered no goes back to
  bool loadFailed;         // the last hole load failed
  // A resumed hole keeps the wind it had when it was saved.
  bool keepWind;
  HoleWind savedWind;
};

// One frame of the round: runs the handler of the current shot sub-state.
// `now` is the tick count; the caller paces calls to one every 32 ms.
void RoundStep(RoundState* r, uint32_t now);
// The swing animation's current picture (0 address .. 7), chosen by the
// shot's strength class; -1 once the sequence has played or was skipped.
int SwingPicture(const RoundState& r);
