// The meter's motion and the scheme's taps.
#include "game/golf/swing/swing_meter.h"

#include <algorithm>

namespace {

// Upper limit on the marker's speed per tick while rising.
constexpr float kMaxSpeed = 11.25f;

// Rows of the profile power level: slow and fast factors of the pacing value.
constexpr float kPacing[4][2] = {{40, 40}, {17, 10}, {20, 10}, {20, 5}};

// A meter that was never set up has no span: no power.
float PowerFraction(const SwingMeter& m, float mark) {
  const float span = m.fullPower - m.zeroLine;
  // e.g. a club's meter spans 90 to 270, so a mark at 180 gives 0.5.
  return span > 0 ? (mark - m.zeroLine) / span : 0.0f;
}

void SetPacing(SwingMeter* m) {
  const float power = std::max(0.1f, PowerFraction(*m, m->powerMark));
  // Power is floored at 0.1 and mapped to f in 0..1, and pacing eases from the slow factor towards
  // the fast one along f squared; e.g. power 0.55 gives f 0.5, a quarter of the way.
  const float f = (power - 0.1f) / 0.9f;
  // Power levels above 3 use the last row.
  const int row = static_cast<int>(std::min<uint32_t>(m->powerLevel, 3));
  const float slow = m->calibratedSpeed * kPacing[row][0], fast = m->calibratedSpeed * kPacing[row][1];
  m->pacing = slow - (slow - fast) * f * f;
}

void Complete(SwingMeter* m) {
  m->phase = kPhaseDone;
  EvaluateSwing(m);
}

// The power tap: the mark at the marker; a putt needs no more.
bool MarkPower(SwingMeter* m) {
  m->powerMark = m->pos;
  if (m->noAccuracy) {
    // The putt's power mark doubles as its accuracy mark.
    m->accuracyMark = m->pos;
    Complete(m);
    return true;
  }
  // The marked phase keeps the marker's direction of travel; a mark taken in OverTop becomes
  // FallingMarked.
  m->phase = m->phase == kPhaseRising ? kPhaseRisingMarked : kPhaseFallingMarked;
  SetPacing(m);
  return false;
}

// The accuracy tap (Classic third tap, 2-Tap second tap).
bool MarkAccuracy(SwingMeter* m) {
  // A tap while still rising after the power mark moves the power mark up to this spot as well.
  if (m->phase == kPhaseRisingMarked) m->powerMark = m->pos;
  m->accuracyMark = m->pos;
  Complete(m);
  return true;
}

}  // namespace

void MeterWindows(uint32_t controlLevel, float* inner, float* outer) {
  switch (controlLevel) {
    case 2:
      *inner = 20;
      *outer = 20;
      break;
    case 3:
      *inner = 35;
      *outer = 15;
      break;
    case 4:
      *inner = 40;
      *outer = 10;
      break;
    // Level 1, level 0 and any out-of-range level all get the 10/30 split.
    default:
      *inner = 10;
      *outer = 30;
      break;
  }
}

void StartSwing(SwingMeter* m, const SwingStart& s) {
  *m = {};
  m->scheme = s.scheme;
  const bool putter = s.club == kPutter;
  m->zeroLine = 90;
  // With zeroLine 90, a putt's span is 90 and every other club's is 180.
  m->fullPower = putter ? 180 : 270;
  m->top = m->fullPower;  // no overswing room
  m->missBound = 45;
  m->accuracyBase = 45;
  m->pos = m->prevPos = 90;
  m->minSpeed = 0.25f;
  MeterWindows(s.controlLevel, &m->innerWindow, &m->outerWindow);
  m->noAccuracy = putter ? 1 : 0;
  // The distance is truncated, so 17.9 yards still counts as a short putt.
  m->shortPutt = putter && static_cast<int>(s.cupDistance) <= 17 ? 1 : 0;
  // Level 0 would divide by zero; it moves as level 1 does.
  const float level = s.controlLevel == 0 ? 1.0f : static_cast<float>(s.controlLevel);
  const float k = (putter ? 2.0f : level) * 0.8f;
  const float c = static_cast<float>(s.club);
  // Higher club indices start slower; e.g. club 0 at level 1 gives (2.5 / 0.8) × 0.5 ≈ 1.56 per
  // tick.
  m->speed = ((2.5f - c * 0.095f) / k) * 0.5f;
  m->accel = (0.22f - c * s.powerFactor * 0.005f) * 3.0f;
  m->phase = kPhaseRising;
  m->taps = 1;
  m->powerLevel = s.powerLevel;
  // A calibratedSpeed of 0 or less falls back to the uncalibrated value.
  m->calibratedSpeed = s.calibratedSpeed > 0 ? s.calibratedSpeed : 10587.0f;
  // Until a power mark recomputes it, pacing uses the row's slow factor.
  m->pacing = m->calibratedSpeed * kPacing[std::min<uint32_t>(s.powerLevel, 3)][0];
}

bool MeterRunning(const SwingMeter& m) {
  return m.phase == kPhaseRising || m.phase == kPhaseOverTop || m.phase == kPhaseRisingMarked ||
         m.phase == kPhaseFallingMarked || m.phase == kPhaseSinking;
}

bool MeterTick(SwingMeter* m) {
  m->prevPos = m->pos;
  switch (m->phase) {
    case kPhaseRising:
    case kPhaseRisingMarked:
      // Position moves before the speed grows, so the first tick moves by exactly the starting
      // speed.
      m->pos += m->speed;
      m->speed = std::min(m->speed + m->accel, kMaxSpeed);
      if (m->pos > m->top) {
        m->pos = m->top;
        if (m->phase == kPhaseRising) {
          m->outcome |= kOutcomeNoPower;
          m->phase = kPhaseOverTop;
        } else {
          m->phase = kPhaseFallingMarked;
        }
      }
      return true;
    case kPhaseOverTop:
    case kPhaseFallingMarked:
    case kPhaseSinking:
      m->pos -= m->speed;
      // Falling slows at half the rising acceleration, never below minSpeed.
      m->speed = std::max(m->speed - m->accel * 0.5f, m->minSpeed);
      // With accuracyBase 45, OverTop turns into Sinking below 135, and the miss bound lies at 90,
      // the zero line.
      if (m->phase == kPhaseOverTop && m->pos < m->accuracyBase + m->zeroLine) {
        m->phase = kPhaseSinking;
      } else if (m->phase == kPhaseFallingMarked && m->pos < m->accuracyBase + m->missBound) {
        // Falling past the miss bound with no accuracy tap takes the current position as the
        // accuracy mark and still evaluates.
        m->outcome |= kOutcomeNoAccuracy;
        m->accuracyMark = m->pos;
        Complete(m);
        return false;
      } else if (m->phase == kPhaseSinking && m->pos < m->accuracyBase + m->missBound) {
        // Sinking to the miss bound cancels: the marker snaps back to the zero line and nothing is
        // evaluated.
        m->pos = m->zeroLine;
        m->phase = kPhaseCancelled;
        return false;
      }
      return true;
    default:
      return false;
  }
}

bool SwingTap(SwingMeter* m, bool down) {
  if (!MeterRunning(*m)) return false;
  // Outside TwoTap a lift is ignored and not counted as a tap.
  if (!down && m->scheme != kSchemeTwoTap) return false;
  if (down) ++m->taps;
  // In TwoTap, the lift of a press can set the power mark.
  const bool beforePower = m->phase == kPhaseRising || m->phase == kPhaseOverTop;
  if (beforePower) return MarkPower(m);
  if (!down) return false;                     // a lift after the power mark means nothing
  if (m->scheme == kSchemeEasy) return false;  // the marker falls to the miss bound
  if (m->phase == kPhaseRisingMarked || m->phase == kPhaseFallingMarked) return MarkAccuracy(m);
  return false;
}

SwingResult EvaluateSwing(SwingMeter* m) {
  // e.g. accuracy mark 127 with base 45 gives x 90, which falls in zone 3.
  const float x = (m->accuracyMark + 8) - m->accuracyBase;
  const float z = m->zeroLine, i = m->innerWindow, o = m->outerWindow;
  int zone = 0;
  if (x < z - i - o)
    zone = 6;
  else if (x < z - i)
    zone = 5;
  else if (x < z - 1)
    zone = 4;
  else if (x < z + 1)
    zone = 3;
  else if (x < z + i)
    zone = 2;
  else if (x < z + i + o)
    zone = 1;
  // The zone is stored plus one in the low bits, replacing any earlier zone; zone 3 stores 4.
  m->outcome = (m->outcome & ~kOutcomeZoneMask) | static_cast<uint32_t>(zone + 1);
  SwingResult r{};
  r.zone = zone;
  // The Easy scheme's reduced mark may fall under the zero line: no shot
  // goes backwards.
  r.power = std::max(0.0f, PowerFraction(*m, m->powerMark));
  // Weak is judged before the putt halving and the zone scaling.
  if (r.power < 0.4f) m->outcome |= kOutcomeWeak;
  if (m->noAccuracy) {
    r.error = 1.0f;
    if (m->shortPutt) r.power *= 0.5f;
    m->result = r;
    return r;
  }
  // rel measures the offset in units of the two windows' sum; e.g. at level 1 (10 + 30), x 110
  // lands in zone 1 with rel 0.5, giving error 1.0.
  const float rel = (x - z) / (i + o);
  switch (zone) {
    case 3:
      r.error = rel;
      r.power *= 1.1f;
      break;
    case 2:
    case 4:
      r.error = rel * 1.5f;
      break;
    case 1:
    case 5:
      r.error = rel * 2.0f;
      break;
    // Zones 0 and 6 are misses: a fixed error of 3 and a tenth of the power.
    default:
      r.error = 3.0f;
      r.power *= 0.1f;
      break;
  }
  if (m->powerMark > m->fullPower) r.error *= 1.2f;
  m->result = r;
  return r;
}

SwingResult FinishEasySwing(SwingMeter* m) {
  m->powerMark *= 0.85f;
  // The accuracy mark gives x = 98.1, which is zone 2 at every control level (inner window at
  // least 10), so error ≈ 8.1 / 40 × 1.5 ≈ 0.30.
  m->accuracyMark = m->accuracyBase + m->zeroLine + 0.1f;
  // Clearing Weak lets the re-evaluation decide it again for the reduced power.
  m->outcome &= ~(kOutcomeNoAccuracy | kOutcomeWeak);
  return EvaluateSwing(m);
}
