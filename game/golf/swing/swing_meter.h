// SwingMeter: the arc on which the marker rises towards full power and
// falls back; the player's taps freeze a power mark and an accuracy mark.
// Pure: no drawing, no clock. The golf screen ticks it every 32 ms.
#pragma once

#include <cstdint>

#include "game/golf/ball/clubs.h"

// Control schemes (one setting for the game).
enum SwingScheme : uint32_t { kSchemeEasy = 0, kSchemeTwoTap = 1, kSchemeClassic = 2 };

// Meter phases.
enum MeterPhase : uint32_t {
  kPhaseIdle = 0,
  kPhaseRising = 1,         // no power mark yet
  kPhaseOverTop = 2,        // falling after the top without a power mark
  kPhaseRisingMarked = 3,   // rising after the power mark
  kPhaseFallingMarked = 4,  // waiting for the accuracy mark
  kPhaseCancelled = 5,      // back at the zero line: the swing is off
  kPhaseDone = 6,           // evaluate
  kPhaseSinking = 10,       // from phase 2 below the cancel line, to the miss bound
};

// Outcome flags (the low three bits hold the accuracy zone + 1).
inline constexpr uint32_t kOutcomeZoneMask = 7;
inline constexpr uint32_t kOutcomeWeak = 128;     // power below 0.4
inline constexpr uint32_t kOutcomeNoPower = 256;  // the top was reached without a power mark
inline constexpr uint32_t kOutcomeNoAccuracy = 2048;

struct SwingResult {
  float power;  // power fraction
  float error;  // direction error
  int zone;     // 0 (early) .. 6 (late); 3 is dead on
};

struct SwingMeter {
  uint32_t scheme;
  float missBound, top, zeroLine, accuracyBase, fullPower;
  float innerWindow, outerWindow;
  uint32_t phase;
  float prevPos, pos, speed, accel;
  float powerMark, accuracyMark;
  float minSpeed;
  uint32_t noAccuracy;  // a putt takes no accuracy tap
  uint32_t shortPutt;   // a putt from 17 yards or less
  uint32_t outcome;
  float pacing;   // set on the power mark; paces the swing animation
  uint32_t taps;  // taps taken since the start
  uint32_t powerLevel;
  float calibratedSpeed;
  SwingResult result;
};

// Inner and outer accuracy windows of a control level (0-4); the sum is 40.
void MeterWindows(uint32_t controlLevel, float* inner, float* outer);

struct SwingStart {
  uint32_t scheme;
  int club;               // 0-17
  uint32_t controlLevel;  // 0-4
  float powerFactor;
  uint32_t powerLevel;    // profile power level 0-3 (pacing)
  float cupDistance;      // from the ball, yards
  float calibratedSpeed;  // the machine's speed value (10587 before calibration)
};

// Sets the meter up for the club and player and starts it rising (phase 1).
void StartSwing(SwingMeter* m, const SwingStart& s);
// One update per displayed frame; false once the meter has come to rest:
// phase 6 (evaluated into result) or phase 5 (cancelled).
bool MeterTick(SwingMeter* m);
// A stylus press (down) or lift (up) while the meter runs, after the tap that
// started it. True when this input completed the meter (phase 6, evaluated).
bool SwingTap(SwingMeter* m, bool down);
// Fills m->result from the marks.
SwingResult EvaluateSwing(SwingMeter* m);
// Easy scheme at launch: the power mark × 0.85 and the accuracy mark just
// under the cancel line, evaluated again.
SwingResult FinishEasySwing(SwingMeter* m);
// True while the meter still moves (phases 1-4 and 10).
bool MeterRunning(const SwingMeter& m);
