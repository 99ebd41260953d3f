/*
 * Only for the statistics owner: loads the stored block (or starts from zero), adds the round,
 * writes the block back and submits its bytes.
 */
#include "game/records/scorelink/round_handover.h"

#include <cstdlib>
#include <cstring>

#include "game/records/scorelink/round_statistics.h"
#include "game/records/stats/player_records.h"

int HandOverRound(const ce::WCHAR* name, const RoundStatistics& round) {
  if (!IsStatisticsOwner(name)) return 0;
  StatisticsBlock block = {};
  uint32_t size = 0;
  uint8_t* stored = ReadStatistics(name, &size);
  // A block of another size is not ours to add to: start again.
  if (stored != nullptr && size == sizeof block) std::memcpy(&block, stored, sizeof block);
  std::free(stored);
  AddRoundToStatistics(&block, round);
  WriteStatistics(name, &block, sizeof block);
  // The result comes from SubmitRoundStatistics alone, whatever WriteStatistics did.
  uint8_t bytes[sizeof block];
  std::memcpy(bytes, &block, sizeof block);
  return SubmitRoundStatistics(bytes);
}
