// Set-up, holes and turns.
#include "game/golf/round/round_flow.h"

#include <cstring>

#include "game/golf/ball/lie_table.h"
#include "game/golf/round/round_trace.h"
#include "game/golf/round/scoring.h"
#include "game/golf/round/shot_state.h"
#include "game/golf/round/strokes.h"
#include "game/golf/round/turn_order.h"
#include "game/golf/swing/default_aim.h"
#include "platform/ce/random.h"

namespace {

// Nothing plays without a sound hook or while r->skip is set; the name goes to the hook unchanged.
void Sound(RoundState* r, const char* name) {
  if (r->hooks.sound != nullptr && !r->skip) r->hooks.sound(r->hooks.user, name);
}

// Widens each byte through unsigned char, so bytes above 127 map to 128-255 rather than negative
// values. It stops at cap - 1 characters and always writes the NUL: with cap 5, "Birdie" becomes
// "Bird".
void SetText(ce::WCHAR* out, size_t cap, const char* text) {
  size_t i = 0;
  for (; i + 1 < cap && text[i] != 0; ++i) out[i] = static_cast<ce::WCHAR>(static_cast<unsigned char>(text[i]));
  out[i] = 0;
}

// Gives the two-bit par class that kParClassMask reads: par 3 or less gives 0, par 4 gives 64, and
// any other par gives 128.
uint8_t ParClass(int par) {
  if (par <= 3) return 0;
  return par == 4 ? 64 : 128;
}

// The caller must have set currentPlayer to a slot index; -1 is not handled here.
PlayerRecord& Current(RoundState* r) { return r->game.players[r->game.currentPlayer]; }

// Hole out (or pick up) of the current player.
void HoleOut(RoundState* r, bool pickedUp) {
  GameState& g = r->game;
  PlayerRecord& p = Current(r);
  const int par = HolePar(g, g.hole);
  p.flags |= kPlayerHoledOut;
  p.holeDone = 1;
  // The finished hole's strokes and par are added together, so ScoreAgainstPar counts only
  // finished holes.
  p.totalStrokes = static_cast<uint16_t>(p.totalStrokes + p.strokes);
  p.parSoFar += par;
  const int h = g.hole - 1;
  p.holeStrokes[h] = static_cast<uint8_t>(p.strokes);
  // Keeps the high four bits (par class, fairway, green in regulation) and replaces the low four
  // with the stroke count. For example, par 4 (64) with the fairway hit (16) and 5 strokes gives
  // 85.
  p.holeFlags[h] = static_cast<uint8_t>((p.holeFlags[h] & ~kHoleStrokeBits) | (p.strokes & kHoleStrokeBits));
  p.pickedUp[h] = pickedUp ? 1 : 0;
  // A person playing holes out ends one at the most strokes, not at a pick-up.
  const bool playedOut = HoleStrokeLimit(g, p, par) != PickUpStrokes(par);
  // A holed ball gets the usual scoring name. A stop at the limit gets HoleOverName when the limit
  // was the play-out maximum, and PickUpName otherwise.
  const HoleScoreName name = !pickedUp   ? ScoringName(p.strokes, par)
                             : playedOut ? HoleOverName(p.strokes)
                                         : PickUpName(p.strokes);
  if (name.fanfare) Sound(r, "res:169");
  if (name.cheer) Sound(r, "wow.wav");
  // The capacity is counted in elements: 32 WCHARs, not bytes.
  SetText(g.holeOutText, sizeof g.holeOutText / sizeof g.holeOutText[0], name.text);
  TraceHoleOut(*r, g.currentPlayer, name.text);
  const bool human = IsPersonKind(p.flags & kPlayerKindMask);
  // A practice round compares its list position with the list length; otherwise the hole number is
  // compared with holeCount. For example, hole 9 of a 9-hole round is last.
  bool last = g.practice ? g.holeListPos + 1 >= g.holeListCount : g.hole >= g.holeCount;
  if (human && r->hooks.holeResult != nullptr) r->hooks.holeResult(r->hooks.user, r, g.currentPlayer, last);
  EnterShotState(r, ShotState::HoleOut);
}

// Records statistics only for person kinds. Yards go to the shotDistance hook, and the putt,
// drive, fairway and green-in-regulation records are updated from the shot's club and lie.
void Statistics(RoundState* r) {
  PlayerRecord& p = Current(r);
  const uint32_t kind = p.flags & kPlayerKindMask;
  if (!IsPersonKind(kind)) return;
  const uint32_t lie = r->ball.lie;
  // A hazard shot or a ball in water or out of bounds counts as 0 yards, so a lost drive sets
  // lastDrive to 0.
  const bool lost = r->hazardShot || lie == kLieWater || lie == kLieOutOfBounds;
  const int yards = lost ? 0 : static_cast<int>(r->travelled);
  if (r->hooks.shotDistance != nullptr) r->hooks.shotDistance(r->hooks.user, r, r->game.currentPlayer, yards);
  const int h = r->game.hole - 1;
  if (r->club == kPutter) ++p.putts;
  // A drive is club 0 hit from a tee lie.
  if (r->club == 0 && r->ball.previousLie == kLieTee) {
    ++p.drives;
    p.lastDrive = static_cast<float>(yards);
    if (p.lastDrive > p.longestDrive) p.longestDrive = p.lastDrive;
    // A drive into water is dropped beside the hazard, often on the
    // fairway; it did not find the fairway.
    if (lie == kLieFair && !lost) p.holeFlags[h] |= kHoleFairwayHit;
  }
  // Only the first arrival on the green counts, because BeginHole clears kPlayerOnGreen. The
  // regulation test uses p.strokes as it stands here: par 4 with 2 strokes sets the flag.
  if (lie == kLieGreen && !(p.flags & kPlayerOnGreen)) {
    if (p.strokes < HolePar(r->game, r->game.hole)) p.holeFlags[h] |= kHoleGreenInRegulation;
    p.flags |= kPlayerOnGreen;
  }
}

}  // namespace

// This is level * 0.135 + 0.9: level 0 gives 0.9, level 2 gives 1.17 and level 4 gives 1.44.
float PowerFactorForLevel(uint32_t powerLevel) { return static_cast<float>(powerLevel) * 0.135f - 0.2f + 1.1f; }

// A hole number outside 1-18, or one with no par stored, counts as par 3.
int HolePar(const GameState& g, int number) {
  if (number < 1 || number > kRoundMaxHoles || g.par[number - 1] == 0) return 3;
  return g.par[number - 1];
}

// Rebuilds the whole GameState. pars must hold at least courseHoles entries, after courseHoles is
// clamped to 0-18.
void SetUpRound(RoundState* r, const RoundSetup& setup, const uint8_t* pars, int courseHoles) {
  GameState& g = r->game;
  g = GameState{};
  g.currentPlayer = -1;
  g.courseHoles = static_cast<uint8_t>(courseHoles < 0                ? 0
                                       : courseHoles > kRoundMaxHoles ? kRoundMaxHoles
                                                                      : courseHoles);
  for (int i = 0; i < g.courseHoles; ++i) g.par[i] = pars[i];
  g.practice = setup.practice ? 1 : 0;
  g.scoringMode = setup.scoringMode;
  const int count = setup.holeCount > kRoundMaxHoles ? kRoundMaxHoles : static_cast<int>(setup.holeCount);
  // A practice list keeps the requested holes that exist on the course, in the given order,
  // duplicates included. If none are valid, hole 1 is played.
  if (g.practice) {
    for (int i = 0; i < count; ++i)
      if (setup.holes[i] >= 1 && setup.holes[i] <= g.courseHoles) g.holeList[g.holeListCount++] = setup.holes[i];
    if (g.holeListCount == 0) g.holeList[g.holeListCount++] = 1;
    g.holeCount = g.holeListCount;
  } else {
    g.holeCount = g.courseHoles;
    // A custom count applies only when it is between 1 and the course's holes minus one. For
    // example, 9 on an 18-hole course gives 9 holes and kRoundCustomHoles, while 0 or 18 plays the
    // whole course.
    if (count > 0 && count < g.courseHoles) {
      g.holeCount = static_cast<uint8_t>(count);
      g.flags |= kRoundCustomHoles;
    }
  }
  g.playerCount = static_cast<uint8_t>(setup.playerCount < 1 ? 1 : setup.playerCount > 4 ? 4 : setup.playerCount);
  for (int i = 0; i < kRoundPlayers; ++i) {
    PlayerRecord& p = g.players[i];
    p = PlayerRecord{};
    // Slots from playerCount onward stay zeroed and are marked absent, so every loop over the
    // players skips them.
    if (i >= g.playerCount) {
      p.flags = kPlayerAbsent;
      continue;
    }
    const RoundPlayer& src = setup.players[i];
    // At most 15 characters are copied; the rest of the name stays zero from the reset above, so
    // it remains NUL-terminated.
    for (int c = 0; c < kRoundNameChars - 1 && src.name[c] != 0; ++c) p.name[c] = src.name[c];
    // A kind above 3 becomes a computer; kinds 2 and 3 mark the round as networked.
    p.flags = src.kind > 3 ? kKindComputer : src.kind;
    if ((p.flags & kPlayerKindMask) >= 2) g.flags |= kRoundNetwork;
    // Without a profile, the slot takes a copy of kPlayerProfiles[1].
    const PlayerProfile profile = src.profile != nullptr ? *src.profile : kPlayerProfiles[1];
    p.powerLevel = profile.powerLevel;
    p.powerFactor = PowerFactorForLevel(profile.powerLevel);
    // The set-up screen's level: the profile's for a person, the chosen
    // skill for a computer.
    p.controlLevel = src.controlLevel >= 1 && src.controlLevel <= 4 ? src.controlLevel : profile.controlLevel;
    p.characterModel = profile.characterModel;
    p.cameraMode = kCameraPlayer;
  }
}

namespace {

// The hole's seed first (its wind is drawn from it), then the load.
bool LoadSeeded(RoundState* r, int number) {
  // The seed is set before loadHole, so the draws made during the load follow it; the watch sees
  // the same seed value.
  if (r->hooks.holeSeed != nullptr) {
    const uint32_t seed = r->hooks.holeSeed(r->hooks.user);
    if (r->watch.seed != nullptr) r->watch.seed(r->watch.user, seed);
    ce::SeedRandom(seed);
  }
  // Without a loadHole hook, the load counts as failed.
  return r->hooks.loadHole != nullptr && r->hooks.loadHole(r->hooks.user, number, r->hole, &r->ball);
}

}  // namespace

bool BeginHole(RoundState* r, int number) {
  GameState& g = r->game;
  g.hole = static_cast<uint8_t>(number);
  g.currentPlayer = -1;
  // loadFailed is set before the attempt so that it stays set on failure; SkipHole acts only then.
  // A failed load still enters Aiming, with no current player.
  r->loadFailed = true;
  if (!LoadSeeded(r, number)) {
    EnterShotState(r, ShotState::Aiming);
    return false;
  }
  r->loadFailed = false;
  const Vec3 tee = TeePosition(*r->hole);
  for (int i = 0; i < kRoundPlayers; ++i) {
    PlayerRecord& p = g.players[i];
    if (p.flags & kPlayerAbsent) continue;
    // Every present player starts at the tee with zero strokes and with the holed-out and on-green
    // bits cleared.
    p.ball = p.prevBall = tee;
    p.strokes = p.prevStrokes = 0;
    p.holeDone = 0;
    p.flags &= ~(kPlayerHoledOut | kPlayerOnGreen);
    // The hole's flag byte goes back to its par class alone, so a retried hole drops its earlier
    // stroke, fairway and green marks.
    if (number >= 1 && number <= kRoundMaxHoles) p.holeFlags[number - 1] = ParClass(HolePar(g, number));
  }
  ResetTeeOrder(&g);
  EnterShotState(r, ShotState::Aiming);
  // The first player is chosen from the reset tee order and the cup position; a turn starts only
  // if someone is found.
  g.currentPlayer = static_cast<int8_t>(NextPlayer(&g, CupPosition(*r->hole)));
  if (g.currentPlayer >= 0) StartTurn(r);
  return true;
}

bool ResumeHole(RoundState* r) {
  GameState& g = r->game;
  // The saved player is kept aside because currentPlayer stays -1 while the hole reloads.
  const int current = g.currentPlayer;
  g.currentPlayer = -1;
  r->loadFailed = true;
  if (!LoadSeeded(r, g.hole)) {
    EnterShotState(r, ShotState::Aiming);
    return false;
  }
  r->loadFailed = false;
  // The saved wind replaces the one drawn from the seed, and SetHole passes the changed hole to
  // the ball. The flag is then cleared so that later loads draw their own wind.
  if (r->keepWind) {
    r->hole->wind = r->savedWind;
    SetHole(&r->ball, *r->hole);
    r->keepWind = false;
  }
  const Vec3 tee = TeePosition(*r->hole);
  for (PlayerRecord& p : g.players) {
    // Only players who have not struck yet are moved to the tee; the others keep their saved ball
    // positions.
    if ((p.flags & kPlayerAbsent) || (p.flags & kPlayerHoledOut) || p.strokes != 0) continue;
    p.ball = p.prevBall = tee;
  }
  EnterShotState(r, ShotState::Aiming);
  const bool playing = current >= 0 && current < kRoundPlayers &&
                       !(g.players[current].flags & (kPlayerAbsent | kPlayerHoledOut));
  // If the saved player is valid and still playing, their turn restarts; otherwise NextTurn picks
  // who plays next.
  if (playing) {
    g.currentPlayer = static_cast<int8_t>(current);
    StartTurn(r);
  } else {
    // Saved as a hole out was shown: the turn after it.
    g.currentPlayer = static_cast<int8_t>(current);
    NextTurn(r);
  }
  return true;
}

bool BeginRound(RoundState* r) {
  GameState& g = r->game;
  g.roundOver = 0;
  g.holeListPos = 0;
  // A practice round opens on the first listed hole; other rounds open on hole 1.
  return BeginHole(r, g.practice ? g.holeList[0] : 1);
}

void StartTurn(RoundState* r) {
  GameState& g = r->game;
  PlayerRecord& p = Current(r);
  r->ball.motion = kMotionRest;
  r->ball.velocity = {0, 0, 0};
  PlaceBall(&r->ball, p.ball);
  r->club = DefaultClubAndAim(r->hole, &r->ball, p.powerFactor);
  // Clubs 0-4 form group 0, clubs 5-13 group 1, the putter group 2, and anything else group 3.
  // Each index is the club's place in its own group: club 7 gives group 1 and groupIndex[1] = 2.
  r->clubGroup = r->club <= 4 ? 0 : r->club <= 13 ? 1 : r->club == kPutter ? 2 : 3;
  r->groupIndex[0] = r->club <= 4 ? r->club : 0;
  r->groupIndex[1] = r->club >= 5 && r->club <= 13 ? r->club - 5 : 0;
  r->groupIndex[2] = 0;
  r->groupIndex[3] = r->club >= 14 && r->club <= 16 ? r->club - 14 : 0;
  r->aimDistance = static_cast<float>(AimYards(r->club, p.powerFactor));
  const uint8_t m = p.cameraMode;
  // The player's view is used only when it is 1, 2, 3 or 7; any other value falls back to
  // kCameraPlayer.
  g.cameraMode = (m == 1 || m == 2 || m == 3 || m == 7) ? m : kCameraPlayer;
  r->spin = 0;
  r->swingArmed = false;
  // The meter is cleared before its windows are set from the player's control level.
  r->meter = SwingMeter{};
  MeterWindows(p.controlLevel, &r->meter.innerWindow, &r->meter.outerWindow);
  r->thinking = false;
  // The hook runs last, so it sees the turn fully set up.
  if (r->hooks.turnStarted != nullptr) r->hooks.turnStarted(r->hooks.user, r);
}

void EndShot(RoundState* r) {
  PlayerRecord& p = Current(r);
  const uint32_t lie = r->ball.lie;
  if (lie >= 3 && lie <= 5) Sound(r, "bound.wav");
  // A hazard shot whose text starts with 'W' also plays the water sound.
  const bool water = lie == kLieWater || (r->hazardShot && r->hazardText != nullptr && r->hazardText[0] == 'W');
  if (water) Sound(r, "water.wav");
  if (lie == kLieHoled) Sound(r, "holein.wav");
  // Statistics run before the penalty, so the green-in-regulation test does not count it.
  Statistics(r);
  if (r->hazardShot) AddPenalty(&p);
  r->hazardShot = false;
  p.ball = r->ball.position;
  // Either the lie or r->holed ends the hole as holed.
  if (lie == kLieHoled || r->holed) {
    HoleOut(r, false);
    return;
  }
  const int most = HoleStrokeLimit(r->game, p, HolePar(r->game, r->game.hole));
  // At the limit, the strokes are set to exactly the limit and the hole ends as a pick-up. For a
  // computer on a par 4, that is par + 5 = 9.
  if (ReachedStrokeLimit(p, most)) {
    p.strokes = static_cast<uint16_t>(most);
    HoleOut(r, true);
    return;
  }
  NextTurn(r);
}

namespace {
// NextTurn calls MoveOn, which is defined further down.
void MoveOn(RoundState* r);
}  // namespace

void NextTurn(RoundState* r) {
  GameState& g = r->game;
  // A negative result means nobody on this hole still has to play.
  const int next = NextPlayer(&g, CupPosition(*r->hole));
  if (next >= 0) {
    g.currentPlayer = static_cast<int8_t>(next);
    StartTurn(r);
    return;
  }
  // The hole is over.
  if (g.scoringMode == kMatchPlay) {
    // In match play, the hole is tallied before moving on; a skipped hole never reaches this
    // point.
    TallyMatchHole(&g, g.hole);
    TraceMatchHole(*r);
  }
  MoveOn(r);
}

namespace {

// After a hole, played or skipped: the next hole, or the end of the round.
void MoveOn(RoundState* r) {
  GameState& g = r->game;
  bool over = false;
  int nextHole = 0;
  if (g.practice) {
    ++g.holeListPos;
    // A practice round advances its list position; any other round moves to the next hole number
    // until it passes holeCount.
    over = g.holeListPos >= g.holeListCount;
    if (!over) nextHole = g.holeList[g.holeListPos];
  } else {
    nextHole = g.hole + 1;
    over = nextHole > g.holeCount;
  }
  for (auto& p : g.players) p.holeDone = 0;
  // At the end of the round there is no current player and no hole load; holeFinished is told the
  // round is over.
  if (over) {
    g.roundOver = 1;
    g.currentPlayer = -1;
    TraceRoundEnd(*r);
    if (g.scoringMode == kMatchPlay) TraceMatchResult(*r);
    if (r->hooks.holeFinished != nullptr) r->hooks.holeFinished(r->hooks.user, r, true);
    return;
  }
  // holeFinished runs before the next hole is loaded.
  if (r->hooks.holeFinished != nullptr) r->hooks.holeFinished(r->hooks.user, r, false);
  BeginHole(r, nextHole);
}

}  // namespace

bool MulliganAccepted(RoundState* r) {
  // The watch hooks bracket the input, seeing the state before and after it, whether or not the
  // mulligan is taken.
  if (r->watch.before != nullptr) r->watch.before(r->watch.user, *r, RoundInput::kMulligan, false, 0);
  const bool taken = TakeMulligan(&r->game);
  if (taken) {
    // When the mulligan is taken, the turn restarts for slot 0.
    r->game.currentPlayer = 0;
    StartTurn(r);
  }
  if (r->watch.after != nullptr) r->watch.after(r->watch.user, *r);
  return taken;
}

bool RetryHole(RoundState* r) {
  if (r->watch.before != nullptr) r->watch.before(r->watch.user, *r, RoundInput::kRetryHole, false, 0);
  // BeginHole wipes every present player's strokes and flag byte for this hole.
  const bool loaded = BeginHole(r, r->game.hole);
  if (r->watch.after != nullptr) r->watch.after(r->watch.user, *r);
  return loaded;
}

bool SkipHole(RoundState* r) {
  // Allowed only after a failed load and before the round has ended; otherwise nothing is
  // recorded.
  if (!r->loadFailed || r->game.roundOver) return false;
  if (r->watch.before != nullptr) r->watch.before(r->watch.user, *r, RoundInput::kSkipHole, false, 0);
  // Nobody played it: no strokes, no match result, nothing for the records.
  MoveOn(r);
  if (r->watch.after != nullptr) r->watch.after(r->watch.user, *r);
  return true;
}

bool SetPlayOut(RoundState* r, bool playOut) {
  // If the flag already matches, the call returns false and the watch is not called.
  if (((r->game.flags & kRoundPlayOut) != 0) == playOut) return false;
  if (r->watch.before != nullptr) r->watch.before(r->watch.user, *r, RoundInput::kPlayOut, playOut, 0);
  if (playOut)
    r->game.flags |= kRoundPlayOut;
  else
    r->game.flags &= ~kRoundPlayOut;
  if (r->watch.after != nullptr) r->watch.after(r->watch.user, *r);
  return true;
}
