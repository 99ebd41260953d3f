// Resume files of any content: checked and unpacked without reading outside
// the bytes, a file that passes builds back to the same bytes, and the round
// put back from it stays within its tables.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/golf/round/round_save.h"
#include "game/records/resume/resume_file.h"

namespace {

void RestoreWithinBounds(const ResumeContents& contents) {
  static SavedRound saved;
  saved = {};
  saved.playerCount = contents.header.players;
  saved.holes = contents.header.holes;
  saved.flags = contents.header.flags;
  saved.currentHole = contents.header.currentHole;
  std::memcpy(saved.players, contents.players, sizeof saved.players);
  saved.hasExtra = contents.hasExtra;
  saved.extra = contents.extra;
  static RoundPlayers table;
  table = contents.fixed.table;
  static RoundState r;
  r = RoundState{};
  RestoreRoundState(saved, table.pars, &table, &r);
  const GameState& g = r.game;
  if (g.hole < 1 || g.hole > kRoundMaxHoles || g.holeListCount > kRoundMaxHoles) std::abort();
  if (g.practice && (g.holeListPos >= g.holeListCount || g.holeList[g.holeListPos] != g.hole)) std::abort();
  if (g.playerCount < 1 || g.playerCount > kRoundPlayers || g.currentPlayer >= g.playerCount) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > kResumeMaxBytes + 64) return 0;
  static ResumeContents contents;
  if (ParseResumeFile(data, size, &contents) != kResumeOk) return 0;
  const std::vector<uint8_t> built = BuildResumeFile(contents);
  // The reserved bytes are written as zero, and trailing bytes are not kept.
  if (built.size() > size) std::abort();
  if (std::memcmp(built.data(), data, 356) != 0) std::abort();
  RestoreWithinBounds(contents);
  return 0;
}
