// The golf screen's side of the round's hooks.
#include "game/screens/golf/golf_round_hooks.h"

#include <cstring>

#include "game/records/resume/round_players.h"
#include "game/records/resume/saved_game.h"
#include "game/records/scorelink/round_handover.h"
#include "game/records/scores/rank_table.h"
#include "game/records/scores/round_records.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/golf/golf_hole_load.h"
#include "game/screens/golf/golf_state.h"
#include "game/services/turn_title.h"

namespace {

constexpr int kEffectChannel = 1;

bool Load(void*, int number, Hole* h, Ball* b) {
  Golf.viewValid = false;
  Golf.mapValid = false;
  return LoadHoleShowingFailure(number, Golf.textures, h, b);
}

void Sound(void*, const char* name) {
  // "res:N" names the program's own WAVE resources; it carries none of
  // them, so nothing is heard.
  if (std::strncmp(name, "res:", 4) == 0) return;
  PlayScreenSound(name, kEffectChannel, false);
}

void TurnStarted(void*, RoundState* r) {
  if (r->game.currentPlayer < 0) return;
  const PlayerRecord& p = r->game.players[r->game.currentPlayer];
  // A network round's turn clears the block the network side sets.
  if (r->game.flags & kRoundNetwork) ScoreFiles.recordsBlocked = 0;
  SetTurnTitle(p.name);
  Golf.viewValid = false;
}

void ShotDistance(void*, RoundState* r, int player, int yards) {
  if (yards > 0) RecordLongestDrive(r->game.players[player].name, static_cast<uint32_t>(yards));
}

void HoleResult(void*, RoundState* r, int player, bool) {
  const PlayerRecord& p = r->game.players[player];
  RecordHoleResult(r->game.hole - 1, p.name, p.strokes);
}

// The local player's round figures to the statistics block and the score
// database (other players are not counted there).
void HandOverStatistics(const RoundState& r) {
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = r.game.players[i];
    const uint32_t kind = p.flags & kPlayerKindMask;
    if ((p.flags & kPlayerAbsent) || (kind != kKindHuman && kind != 2)) continue;
    RoundStatistics s = {};
    for (int h = 0; h < kRoundMaxHoles; ++h) {
      if (p.holeStrokes[h] == 0) continue;
      ++s.holes;
      if (p.holeFlags[h] & kHoleFairwayHit) ++s.fairwaysHit;
      if (p.holeFlags[h] & kHoleGreenInRegulation) ++s.greensInRegulation;
    }
    s.strokes = p.totalStrokes;
    s.drives = p.drives;
    s.longestDrive = p.longestDrive;
    s.putts = p.putts;
    HandOverRound(p.name, s);
  }
}

void HoleFinished(void*, RoundState* r, bool final) {
  // Computers' holes go into the round table too: the scoreboard and the
  // saved game read every player from it.
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = r->game.players[i];
    if ((p.flags & kPlayerAbsent) || (p.flags & kPlayerKindMask) == kKindHuman) continue;
    RecordHoleResult(r->game.hole - 1, p.name, p.holeStrokes[r->game.hole - 1]);
  }
  if (final) {
    CommitRound();
    HandOverStatistics(*r);
  }
  Golf.scoreboardDue = !final;
}

}  // namespace

RoundHooks GolfRoundHooks() {
  RoundHooks h{};
  h.loadHole = Load;
  h.sound = Sound;
  h.turnStarted = TurnStarted;
  h.shotDistance = ShotDistance;
  h.holeResult = HoleResult;
  h.holeFinished = HoleFinished;
  return h;
}

void StartRoundRecords(const RoundState& r) {
  ClearRoundPlayers();
  uint32_t pars[kTableHoles] = {};
  for (int i = 0; i < kTableHoles; ++i) pars[i] = r.game.par[i];
  SetRoundPars(pars);
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = r.game.players[i];
    if (p.flags & kPlayerAbsent) continue;
    const PlayerProfile* profile = RoundSetupValues.players[i].profile;
    const uint32_t index = profile != nullptr ? static_cast<uint32_t>(profile - kPlayerProfiles) : 1;
    SetRoundPlayer(i, p.name, p.flags & kPlayerKindMask, index < kProfileCount ? index : 1);
  }
}

bool SaveRound(const RoundState& r) {
  SavedRound s{};
  s.playerCount = r.game.playerCount;
  s.holes = r.game.holeCount;
  s.flags = r.game.flags & ~kRoundShotInProgress;
  s.currentHole = r.game.hole;
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = r.game.players[i];
    SavedPlayerState& out = s.players[i];
    out.flags = p.flags & (kPlayerKindMask | kPlayerAbsent);
    out.totalStrokes = p.totalStrokes;
    std::memcpy(out.name, p.name, sizeof out.name);
    out.powerFactor = p.powerFactor;
    out.afterPower = p.recordWord;
    out.controlLevel = p.controlLevel;
    out.characterModel = p.characterModel;
  }
  return SaveGame(0, s) == 1;
}

bool ResumeRound(RoundState* r) {
  SavedRound s{};
  if (LoadGame(0, &s) != 1) return false;
  GameState& g = r->game;
  g.playerCount = static_cast<uint8_t>(s.playerCount < 1 ? 1 : s.playerCount > 4 ? 4 : s.playerCount);
  for (int i = 0; i < kTableHoles; ++i) g.par[i] = static_cast<uint8_t>(CurrentRoundPlayers.pars[i]);
  int courseHoles = 0;
  while (courseHoles < kTableHoles && g.par[courseHoles] != 0) ++courseHoles;
  g.courseHoles = static_cast<uint8_t>(courseHoles);
  g.holeCount =
      static_cast<uint8_t>(s.holes >= 1 && s.holes <= static_cast<uint32_t>(courseHoles) ? s.holes : courseHoles);
  g.flags = s.flags & (kRoundNetwork | kRoundCustomHoles);
  g.practice = 0;
  for (int i = 0; i < kRoundPlayers; ++i) {
    PlayerRecord& p = g.players[i];
    const SavedPlayerState& in = s.players[i];
    p = PlayerRecord{};
    p.flags = i < g.playerCount ? (in.flags & kPlayerKindMask) : kPlayerAbsent;
    if (p.flags & kPlayerAbsent) continue;
    std::memcpy(p.name, in.name, sizeof p.name);
    p.name[kRoundNameChars - 1] = 0;
    p.totalStrokes = static_cast<uint16_t>(in.totalStrokes);
    p.powerFactor = in.powerFactor > 0.1f && in.powerFactor < 3.0f ? in.powerFactor : 1.0f;
    p.recordWord = in.afterPower;
    p.controlLevel = in.controlLevel <= 4 ? in.controlLevel : 1;
    p.characterModel = in.characterModel;
    p.cameraMode = kCameraPlayer;
    // The hole scores come back from the round table.
    uint32_t scores[kTableHoles] = {};
    GetPlayerScores(p.name, scores);
    for (int h = 0; h < kTableHoles; ++h) {
      p.holeStrokes[h] = static_cast<uint8_t>(scores[h] > 255 ? 255 : scores[h]);
      if (scores[h] != 0) p.parSoFar += g.par[h];
    }
  }
  const uint32_t hole = s.currentHole >= 1 && s.currentHole <= g.holeCount ? s.currentHole : 1;
  g.hole = static_cast<uint8_t>(hole);
  return true;
}
