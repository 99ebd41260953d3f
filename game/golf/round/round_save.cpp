// Saving and restoring the round's state.
#include "game/golf/round/round_save.h"

#include <cmath>
#include <cstring>

#include "game/golf/round/turn_order.h"
#include "game/records/setup/round_setup.h"
#include "platform/ce/text.h"

namespace {

// Only these two bits of a player's flags come back from the extra block; the others come from the
// saved kind.
constexpr uint32_t kPlayerStateBits = kPlayerHoledOut | kPlayerOnGreen;
static_assert(kSavedHoledOut == kPlayerHoledOut, "the saved game reads the round's holed-out bit");
// Pars above 9 are read as 9 on restore.
constexpr uint8_t kMaxPar = 9;
// The ranges DrawWind draws from.
constexpr int kWindAngles = 1440;
// Restored wind values are taken modulo these ranges, e.g. a direction of 1500 becomes 60.
constexpr int kWindStrengths = 9;

// A shot whose end the round has not yet counted: its ball still moves, or
// it went into a hazard whose penalty is counted when the message ends.
bool ShotUnderWay(const RoundState& r) {
  // Flight covers a ball still moving; Message with hazardShot covers a hazard whose EndShot runs
  // only when its banner ends.
  return r.game.shot == ShotState::Flight || (r.game.shot == ShotState::Message && r.hazardShot);
}

void FromVec(Vec3 v, float (&out)[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

// If any component is not finite, the whole vector becomes the origin.
Vec3 ToVec(const float (&v)[3]) {
  if (!std::isfinite(v[0]) || !std::isfinite(v[1]) || !std::isfinite(v[2])) return Vec3{0, 0, 0};
  return Vec3{v[0], v[1], v[2]};
}

bool Finite(const float (&v)[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

// Narrows to a byte with a ceiling, e.g. Cap(300, 255) is 255.
uint8_t Cap(uint32_t value, uint32_t most) { return static_cast<uint8_t>(value > most ? most : value); }

void SaveExtra(const RoundState& r, SavedRoundExtra* x) {
  const GameState& g = r.game;
  *x = {};
  x->version = kRoundExtraVersion;
  x->scoringMode = g.scoringMode;
  x->practice = g.practice;
  x->holeListCount = g.holeListCount;
  x->holeListPos = g.holeListPos;
  x->currentPlayer = g.currentPlayer;
  std::memcpy(x->holeList, g.holeList, sizeof x->holeList);
  std::memcpy(x->teeOrder, g.teeOrder, sizeof x->teeOrder);
  if (r.hole != nullptr) {
    const HoleWind& w = r.hole->wind;
    const int values[4] = {w.direction, w.strength, w.direction2, w.strength2};
    // Negative wind values are saved as 0.
    for (int i = 0; i < 4; ++i) x->wind[i] = static_cast<uint16_t>(values[i] < 0 ? 0 : values[i]);
  }
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = g.players[i];
    SavedPlayerExtra& out = x->players[i];
    // The current player's shot under way is saved as not yet played: with strokes 3 and
    // prevStrokes 2 the saved strokes are 2 and the ball is the one before the shot.
    const bool replay = i == g.currentPlayer && ShotUnderWay(r);
    out.flags = p.flags;
    out.strokes = replay ? p.prevStrokes : p.strokes;
    out.prevStrokes = p.prevStrokes;
    FromVec(replay ? p.prevBall : p.ball, out.ball);
    FromVec(p.prevBall, out.prevBall);
    out.drives = p.drives;
    out.putts = p.putts;
    out.lastDrive = p.lastDrive;
    out.longestDrive = p.longestDrive;
    std::memcpy(out.holeStrokes, p.holeStrokes, sizeof out.holeStrokes);
    std::memcpy(out.holeFlags, p.holeFlags, sizeof out.holeFlags);
    std::memcpy(out.pickedUp, p.pickedUp, sizeof out.pickedUp);
    out.matchHolesWon = p.matchHolesWon;
    out.cameraMode = p.cameraMode;
    out.holeDone = p.holeDone;
  }
}

void RestorePlayerExtra(const SavedPlayerExtra& in, PlayerRecord* p) {
  // ORed in, on top of the kind bits RestoreRoundState set.
  p->flags |= in.flags & kPlayerStateBits;
  p->strokes = in.strokes;
  // prevStrokes never exceeds strokes.
  p->prevStrokes = in.prevStrokes <= in.strokes ? in.prevStrokes : in.strokes;
  // A position that is no number puts the ball back on the tee (strokes 0).
  if (!Finite(in.ball)) p->strokes = p->prevStrokes = 0;
  p->ball = ToVec(in.ball);
  // A prevBall that is not finite falls back to the restored ball.
  p->prevBall = Finite(in.prevBall) ? ToVec(in.prevBall) : p->ball;
  p->drives = in.drives;
  p->putts = in.putts;
  p->lastDrive = std::isfinite(in.lastDrive) ? in.lastDrive : 0.0f;
  p->longestDrive = std::isfinite(in.longestDrive) ? in.longestDrive : 0.0f;
  std::memcpy(p->holeStrokes, in.holeStrokes, sizeof p->holeStrokes);
  std::memcpy(p->holeFlags, in.holeFlags, sizeof p->holeFlags);
  for (int h = 0; h < kRoundMaxHoles; ++h) p->pickedUp[h] = in.pickedUp[h] != 0 ? 1 : 0;
  p->matchHolesWon = Cap(in.matchHolesWon, kRoundMaxHoles);
  const uint8_t m = in.cameraMode;
  // Only modes 1, 2, 3 and 7 are taken; any other value gives kCameraPlayer.
  p->cameraMode = (m == 1 || m == 2 || m == 3 || m == 7) ? m : kCameraPlayer;
  p->holeDone = in.holeDone != 0 ? 1 : 0;
  // The saved total leaves out the current hole; a player who finished it
  // has it counted again here, once.
  if (p->flags & kPlayerHoledOut) p->totalStrokes = static_cast<uint16_t>(p->totalStrokes + p->strokes);
}

// An older file: hole scores from the table; a player who finished the
// current hole has it taken out of the total and the table, and plays it
// again from the tee.
void RestorePlayerFromTable(int hole, RoundPlayers* table, PlayerRecord* p) {
  for (RoundPlayerEntry& entry : table->players) {
    // The table ends at the first empty name; players are matched by name.
    if (entry.name[0] == 0) break;
    if (ce::StrCmpW(entry.name, p->name) != 0) continue;
    // A score already on the current hole is taken out of the total (never below 0) and cleared,
    // so the hole is played again from the tee.
    if (hole >= 1 && hole <= kTableHoles && entry.scores[hole - 1] != 0) {
      const uint32_t current = entry.scores[hole - 1];
      p->totalStrokes = static_cast<uint16_t>(p->totalStrokes > current ? p->totalStrokes - current : 0);
      entry.scores[hole - 1] = 0;
    }
    // Table scores above 255 are kept as 255.
    for (int h = 0; h < kTableHoles; ++h) p->holeStrokes[h] = Cap(entry.scores[h], 255);
    return;
  }
}

}  // namespace

void SaveRoundState(const RoundState& r, SavedRound* out) {
  const GameState& g = r.game;
  *out = {};
  out->playerCount = g.playerCount;
  out->holes = g.holeCount;
  // The shot-in-progress bit is never saved.
  out->flags = g.flags & ~kRoundShotInProgress;
  out->currentHole = g.hole;
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = g.players[i];
    SavedPlayerState& s = out->players[i];
    // Only kind and absent bits go here; the holed-out bit travels in the extra block.
    s.flags = p.flags & (kPlayerKindMask | kPlayerAbsent);
    // The finished holes only: a reader that plays the current hole again
    // from the tee then counts it once.
    const uint32_t current = (p.flags & kPlayerHoledOut) ? p.strokes : 0;
    // A player who holed out with 4 and a total of 40 is saved with 36; a player who did not keeps
    // the full total.
    s.totalStrokes = p.totalStrokes > current ? p.totalStrokes - current : 0;
    std::memcpy(s.name, p.name, sizeof s.name);
    s.powerFactor = p.powerFactor;
    s.afterPower = p.recordWord;
    s.controlLevel = p.controlLevel;
    s.characterModel = p.characterModel;
  }
  out->hasExtra = true;
  SaveExtra(r, &out->extra);
}

bool RestoreRoundState(const SavedRound& s, const uint32_t pars[kTableHoles], RoundPlayers* table, RoundState* r) {
  GameState& g = r->game;
  const SavedRoundExtra& x = s.extra;
  // The player count is clamped to 1..4.
  g.playerCount = static_cast<uint8_t>(s.playerCount < 1 ? 1 : s.playerCount > 4 ? 4 : s.playerCount);
  int courseHoles = 0;
  while (courseHoles < kTableHoles && pars[courseHoles] != 0) ++courseHoles;
  for (int i = 0; i < kRoundMaxHoles; ++i) g.par[i] = i < courseHoles ? Cap(pars[i], kMaxPar) : 0;
  g.courseHoles = static_cast<uint8_t>(courseHoles);
  // A saved hole count outside 1..courseHoles falls back to the course's length.
  g.holeCount = s.holes >= 1 && s.holes <= static_cast<uint32_t>(courseHoles) ? static_cast<uint8_t>(s.holes)
                                                                                : static_cast<uint8_t>(courseHoles);
  // Only the network and custom-holes bits come back from the saved flags.
  g.flags = s.flags & (kRoundNetwork | kRoundCustomHoles);
  g.practice = 0;
  g.holeListCount = g.holeListPos = 0;
  g.scoringMode = s.hasExtra && x.scoringMode == kMatchPlay ? kMatchPlay : kStrokePlay;
  // Only practice holes within 1..courseHoles are kept; a list left empty restores an ordinary
  // round.
  if (s.hasExtra && x.practice) {
    for (int i = 0; i < kRoundMaxHoles && i < x.holeListCount; ++i)
      if (x.holeList[i] >= 1 && x.holeList[i] <= courseHoles) g.holeList[g.holeListCount++] = x.holeList[i];
    if (g.holeListCount > 0) {
      g.practice = 1;
      g.holeCount = g.holeListCount;
      g.holeListPos = x.holeListPos < g.holeListCount ? x.holeListPos : 0;
    }
  }
  // A practice round may stand on any course hole, and is then set to the list entry at
  // holeListPos.
  const int lastHole = g.practice ? courseHoles : g.holeCount;
  g.hole = s.currentHole >= 1 && s.currentHole <= static_cast<uint32_t>(lastHole) ? static_cast<uint8_t>(s.currentHole)
                                                                                  : 1;
  if (g.practice && g.holeList[g.holeListPos] != g.hole) g.hole = g.holeList[g.holeListPos];

  for (int i = 0; i < kRoundPlayers; ++i) {
    PlayerRecord& p = g.players[i];
    const SavedPlayerState& in = s.players[i];
    p = PlayerRecord{};
    // Slots past the player count are absent and skip the rest of the loop.
    p.flags = i < g.playerCount ? (in.flags & kPlayerKindMask) : kPlayerAbsent;
    if (p.flags & kPlayerAbsent) continue;
    // Any player of kind 2 or more turns network mode on even when the saved flags lacked it.
    if ((p.flags & kPlayerKindMask) >= 2) g.flags |= kRoundNetwork;
    std::memcpy(p.name, in.name, sizeof p.name);
    p.name[kRoundNameChars - 1] = 0;
    p.totalStrokes = static_cast<uint16_t>(in.totalStrokes > 0xFFFF ? 0xFFFF : in.totalStrokes);
    // A power factor outside 0.1..3.0 becomes 1, and a control level above 4 becomes 1.
    p.powerFactor = in.powerFactor > 0.1f && in.powerFactor < 3.0f ? in.powerFactor : 1.0f;
    p.recordWord = in.afterPower;
    p.controlLevel = in.controlLevel <= 4 ? in.controlLevel : 1;
    p.characterModel = in.characterModel;
    p.cameraMode = kCameraPlayer;
    if (s.hasExtra)
      RestorePlayerExtra(x.players[i], &p);
    else
      RestorePlayerFromTable(g.hole, table, &p);
    // parSoFar sums the par of every hole with recorded strokes.
    for (int h = 0; h < kRoundMaxHoles; ++h)
      if (p.holeStrokes[h] != 0) p.parSoFar += g.par[h];
  }
  // An older file has no current player: the caller starts the hole again with BeginHole.
  if (!s.hasExtra) {
    g.currentPlayer = -1;
    return false;
  }
  std::memcpy(g.teeOrder, x.teeOrder, sizeof g.teeOrder);
  // keepWind with the saved wind lets ResumeHole give the hole the wind it was saved with.
  r->keepWind = true;
  r->savedWind.direction = x.wind[0] % kWindAngles;
  r->savedWind.strength = x.wind[1] % kWindStrengths;
  r->savedWind.direction2 = x.wind[2] % kWindAngles;
  r->savedWind.strength2 = x.wind[3] % kWindStrengths;
  const int current = x.currentPlayer;
  // A saved player index outside the player count leaves no current player (-1).
  g.currentPlayer = current >= 0 && current < g.playerCount ? static_cast<int8_t>(current) : -1;
  return true;
}
