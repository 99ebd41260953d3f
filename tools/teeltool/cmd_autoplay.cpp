// teeltool autoplay COURSE.crs [--players N] [--seed S] [--rounds R]
// [--skill L[,L...]] [--profile P]
// Plays whole rounds with computer players only, through the game's own
// round logic (set-up, turns, shots, hole out, pick-up), without a screen,
// and prints each player's strokes per hole, then the mean and spread of
// the scores against par. With --skill the players play at those levels
// (one level: all of them; a list: one per player) and the figures follow
// per level, with how often each level scored worse than each better one in
// the same round. Exits 1 when a round could not be finished.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/golf/hole/hole_build.h"
#include "game/golf/round/round_flow.h"
#include "game/records/chunk/chunk_file.h"
#include "platform/ce/random.h"
#include "platform/ce/trace.h"
#include "tools/teeltool/command.h"
#include "tools/teeltool/golf_setup.h"
#include "tools/teeltool/skill_figures.h"

namespace {

// A round of four computers takes some tens of thousands of frames; far
// more means the round is stuck.
constexpr int kFrameLimit = 3000000;

bool ReadPars(const std::vector<unsigned char>& course, uint8_t pars[kRoundMaxHoles], int* holes) {
  uint32_t length = 0;
  uint8_t* chunk = ReadChunkMemory(course.data(), static_cast<uint32_t>(course.size()), kTagPars, &length);
  if (chunk == nullptr) return false;
  *holes = static_cast<int>(length / 4 > kRoundMaxHoles ? kRoundMaxHoles : length / 4);
  for (int i = 0; i < *holes; ++i) {
    const uint32_t par = chunk[4 * i] | chunk[4 * i + 1] << 8;
    pars[i] = static_cast<uint8_t>(par >= 3 && par <= 6 ? par : 4);
  }
  std::free(chunk);
  return *holes > 0;
}

// The computers' starting profile on the player-select screen.
constexpr int kDefaultComputerProfile = 1;

int RunAutoplay(const teeltool::Args& args) {
  std::string path;
  int players = 4, rounds = 1, profile = -1;
  uint32_t seed = 1;
  std::vector<int> skill;
  CLI::App app{"computer players play whole rounds", "teeltool autoplay"};
  app.add_option("course", path, "course file (.crs)")->required();
  CLI::Option* playersOption =
      app.add_option("--players", players, "computer players 1-4 (with --skill L1,L2,..: one per level)")
          ->check(CLI::Range(1, 4));
  app.add_option("--seed", seed, "seed of the random draws");
  app.add_option("--rounds", rounds, "rounds to play")->check(CLI::Range(1, 100000));
  app.add_option("--skill", skill, "L or L1,L2,..: the computers' skill levels 1-4, player by player")
      ->delimiter(',')
      ->check(CLI::Range(1, 4));
  app.add_option("--profile", profile, "profile 0-3 of every player (default: 1 with --skill, else one each)")
      ->check(CLI::Range(0, kProfileCount - 1));
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;
  if (skill.size() > kRoundPlayers) return teeltool::UsageError(app, "--skill names at most 4 levels");
  if (skill.size() > 1 && playersOption->count() == 0) players = static_cast<int>(skill.size());
  if (profile < 0 && !skill.empty()) profile = kDefaultComputerProfile;
  static teeltool::HostCourse host;
  if (!teeltool::ReadHostCourse(path, &host)) return 1;
  uint8_t pars[kRoundMaxHoles] = {};
  int holes = 0;
  if (!ReadPars(host.course, pars, &holes)) return teeltool::Fail("autoplay: " + path + " has no pars");
  int coursePar = 0;
  for (int i = 0; i < holes; ++i) coursePar += pars[i];

  RoundSetup setup{};
  setup.playerCount = static_cast<uint32_t>(players);
  setup.holeCount = static_cast<uint32_t>(holes);
  for (int i = 0; i < players; ++i) {
    const std::string name = "Computer" + std::to_string(i + 1);
    for (size_t c = 0; c < name.size(); ++c) setup.players[i].name[c] = static_cast<ce::WCHAR>(name[c]);
    setup.players[i].kind = kKindComputer;
    setup.players[i].profile = &kPlayerProfiles[profile >= 0 ? profile : i % kProfileCount];
    // Players past the list play at its last level.
    if (!skill.empty()) setup.players[i].controlLevel = static_cast<uint32_t>(skill[std::min<size_t>(i, skill.size() - 1)]);
  }
  static Hole hole;
  std::vector<int> againstPar;
  std::vector<teeltool::SkillRound> skillRounds;
  int pickUps = 0, failed = 0;
  for (int round = 1; round <= rounds; ++round) {
    ce::SeedRandom(seed + static_cast<uint32_t>(round) - 1);
    static RoundState r;
    r = RoundState{};
    r.hole = &hole;
    r.hooks.loadHole = teeltool::LoadFromHostCourse;
    r.hooks.user = &host;
    SetUpRound(&r, setup, pars, holes);
    uint32_t now = 0;
    int frames = 0;
    if (BeginRound(&r))
      for (; frames < kFrameLimit && !r.game.roundOver; ++frames, now += 32) RoundStep(&r, now);
    if (!r.game.roundOver) {
      std::printf("round %d could not be finished (hole %d, %d frames)\n", round, r.game.hole, frames);
      ++failed;
      continue;
    }
    teeltool::SkillRound figures;
    for (int p = 0; p < players; ++p) {
      const PlayerRecord& pr = r.game.players[p];
      std::string line = "round " + std::to_string(round) + " player " + std::to_string(p);
      if (!skill.empty()) line += " level " + std::to_string(pr.controlLevel);
      line += " strokes";
      for (int h = 0; h < holes; ++h) {
        line += " " + std::to_string(pr.holeStrokes[h]);
        pickUps += pr.pickedUp[h];
      }
      line += " total " + std::to_string(pr.totalStrokes) + " par " + std::to_string(coursePar);
      std::printf("%s\n", line.c_str());
      againstPar.push_back(pr.totalStrokes - coursePar);
      figures.level.push_back(static_cast<int>(pr.controlLevel));
      figures.againstPar.push_back(pr.totalStrokes - coursePar);
    }
    skillRounds.push_back(figures);
  }
  if (!againstPar.empty()) {
    const teeltool::ScoreFigures f = teeltool::FiguresOf(againstPar);
    std::printf("rounds %d players %d: against par mean %+.2f spread %.2f best %+d worst %+d, picked up %d holes\n",
                rounds, players, f.mean, f.spread, f.best, f.worst, pickUps);
    if (!skill.empty()) teeltool::PrintSkillFigures(skillRounds);
  }
  if (failed > 0) return teeltool::Fail("autoplay: " + std::to_string(failed) + " round(s) could not be finished");
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("autoplay", "autoplay COURSE [--players N] [--seed S] [--rounds R] [--skill L[,L..]] [--profile P]",
                 RunAutoplay);
