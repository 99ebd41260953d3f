#include "game/screens/ranking/ranking_source.h"

#include "game/records/scorelink/round_statistics.h"
#include "game/records/scorelink/score_library.h"

namespace {

// Fetches the listed ids that are stored. The library copies a whole item
// of the section's size, so the buffer is made that size, whatever it is.
void FetchItems(TallyoSec section, uint16_t itemSize, const std::vector<uint32_t>& ids, RankingItems* items) {
  std::vector<uint8_t> data(itemSize);
  uint8_t header[8];
  // At most 835 ids: RankingItemIds clamps the course count.
  for (uint32_t id : ids)
    if (ScoreLib.getItemData(section, id, data.data(), header) == 1) (*items)[id] = data;
}

}  // namespace

RankingRead ReadRankingItems(RankingItems* items) {
  items->clear();
  if (!ScoreLib.loaded) return RankingRead::kNoLibrary;
  TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
  if (db == nullptr) return RankingRead::kNoDatabase;
  // Asked first, so that only looking never creates or registers the
  // section; a missing section leaves the size at 0.
  uint16_t itemSize = 0;
  ScoreLib.getSectionInfo(db, kGameSectionId, &itemSize, nullptr, nullptr);
  TallyoSec section = itemSize > 0 ? ScoreLib.openSection(db, kGameSectionId, 0, kGameSectionName, 0, u"") : nullptr;
  if (section == nullptr) {
    ScoreLib.closeDatabase(db);
    return RankingRead::kNoSection;
  }
  FetchItems(section, itemSize, RankingItemIds(0), items);
  FetchItems(section, itemSize, RankingItemIds(RankedCourseCount(*items)), items);
  ScoreLib.closeSection(db, section);
  ScoreLib.closeDatabase(db);
  return RankingRead::kRead;
}
