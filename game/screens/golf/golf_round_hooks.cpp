// The golf screen's side of the round's hooks.
#include "game/screens/golf/golf_round_hooks.h"

#include <cstdlib>
#include <cstring>

#include "game/golf/round/round_result.h"
#include "game/media/sound/sound_mixer.h"
#include "game/golf/round/round_save.h"
#include "game/records/replay/replay_shelf.h"
#include "game/records/resume/round_players.h"
#include "game/records/resume/saved_game.h"
#include "game/records/scorelink/round_handover.h"
#include "game/records/scores/rank_table.h"
#include "game/records/scores/round_records.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/golf/golf_hole_load.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/options/game_options.h"
#include "game/services/turn_title.h"
#include "platform/ce/clock.h"

namespace {

constexpr int kEffectChannel = 1;

bool Load(void*, int number, Hole* h, Ball* b) {
  Golf.viewValid = false;
  Golf.mapValid = false;
  return LoadHoleShowingFailure(number, Golf.textures, h, b, &Golf.loadAnswer);
}

// Every hole's wind is new: the random source starts from the clock.
uint32_t HoleSeed(void*) { return ce::GetTickCount(); }

// "res:N" names the program's own WAVE resource N, played with the one-shot
// player (a number the program lacks plays nothing); any other name is a
// sound of the sound block.
void Sound(void*, const char* name) {
  constexpr char kResourcePrefix[] = "res:";
  constexpr size_t kPrefixLength = sizeof kResourcePrefix - 1;
  if (std::strncmp(name, kResourcePrefix, kPrefixLength) != 0) {
    PlayScreenSound(name, kEffectChannel, false);
    return;
  }
  char* end = nullptr;
  const unsigned long id = std::strtoul(name + kPrefixLength, &end, 10);
  if (end != name + kPrefixLength && *end == '\0' && id <= 0xFFFF) PlayResourceWave(static_cast<unsigned>(id));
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
    if ((p.flags & kPlayerAbsent) || !IsPersonKind(kind)) continue;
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
  if (final && CountsAsRound(r->game)) {
    CommitRound();
    HandOverStatistics(*r);
  }
  Golf.scoreboardDue = !final;
  // The recording so far, kept at each hole's end and the round's end.
  UpdateReplayTotals(&Golf.recording, *r);
  WriteLastRound(Golf.recording.file);
}

}  // namespace

RoundHooks GolfRoundHooks() {
  RoundHooks h{};
  h.loadHole = Load;
  h.holeSeed = HoleSeed;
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
  SaveRoundState(r, &s);
  if (SaveGame(0, s) != 1) return false;
  RecordGameSaved(&Golf.recording, r);
  return true;
}

bool ResumeRound(RoundState* r, bool* midHole) {
  SavedRound s{};
  if (LoadGame(0, &s) != 1) return false;
  *midHole = RestoreRoundState(s, CurrentRoundPlayers.pars, &CurrentRoundPlayers, r);
  return true;
}

void ApplyPickUpOption(GameState* g) {
  if (PickUpIsOn())
    g->flags &= ~kRoundPlayOut;
  else
    g->flags |= kRoundPlayOut;
}
