// Replay files of any content: checked without reading outside the bytes; a
// file that passes writes back to the same bytes, and its round start either
// is refused or puts a round within its tables.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/golf/replay/round_start.h"
#include "game/records/replay/replay_file.h"

namespace {

void Check(const uint8_t* data, size_t size) {
  static ReplayFile file;
  if (DecodeReplay(data, size, &file) != kReplayOk) return;
  const std::vector<uint8_t> built = EncodeReplay(file);
  if (built.size() != size || std::memcmp(built.data(), data, size) != 0) std::abort();
  static RoundState r;
  r = RoundState{};
  if (!DecodeRoundStart(file.roundStart.data(), file.roundStart.size(), &r)) return;
  const GameState& g = r.game;
  if (g.playerCount < 1 || g.playerCount > kRoundPlayers || g.currentPlayer >= kRoundPlayers) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1u << 20)) return 0;
  Check(data, size);
  // Once more with the check sum made right, so that changed bytes reach
  // the reader past it.
  if (size >= 12) {
    std::vector<uint8_t> sealed(data, data + size);
    const uint32_t sum = ReplayChecksum(sealed.data(), size - 4);
    for (int k = 0; k < 4; ++k) sealed[size - 4 + k] = static_cast<uint8_t>(sum >> (8 * k));
    Check(sealed.data(), size);
  }
  return 0;
}
