/*
 * Turns a 64-byte statistics record into seven 32-bit values and stores each one as a 30-byte
 * item, with the value at offset 20, in the game's section of the "score" database. The database
 * is reached through the run-time bound ScoreLib and is opened and closed within each submission.
 * The section's description URL comes from the ScoreServer setting, with a fixed local host when
 * that setting is empty.
 */
#include "game/records/scorelink/round_statistics.h"

#include <cstdlib>
#include <cstring>

#include "game/records/folder/game_folder.h"
#include "game/records/resume/round_players.h"
#include "game/records/scorelink/score_library.h"
#include "game/services/settings.h"

namespace {

constexpr const ce::WCHAR* kDefaultServerHost = u"127.0.0.1:8080";
constexpr size_t kValueOffset = 20;

// The game's section, created when missing; null (and the database closed)
// when it cannot be had.
TallyoSec OpenGameSection(TallyoDb db) {
  // The section is first opened as an existing one (create 0). Only when that fails is it created,
  // with the item size and the URL.
  TallyoSec section = ScoreLib.openSection(db, kGameSectionId, 0, kGameSectionName, 0, u"");
  if (section != nullptr) return section;
  const std::u16string url = GameSectionUrl();
  return ScoreLib.openSection(db, kGameSectionId, 1, kGameSectionName, kGameItemSize, url.c_str());
}

}  // namespace

std::u16string ScoreServerHost() {
  const std::u16string host = ReadGameString(u"ScoreServer");
  return host.empty() ? std::u16string(kDefaultServerHost) : host;
}

std::u16string GameSectionUrl() { return u"http://" + ScoreServerHost() + u"/Teeline2.asp"; }

void StatisticsItemValues(const uint8_t statistics[64], uint32_t values[7]) {
  for (int i = 0; i < 5; ++i) {
    float f = 0;
    std::memcpy(&f, statistics + 40 + 4 * i, 4);
    // Truncated first, then scaled: 12.75 is stored as 12000. Values a
    // u32 cannot hold (negative, not a number, too large) give 0.
    const uint32_t whole = f >= 0.0f && f < 4294967296.0f ? static_cast<uint32_t>(f) : 0;
    values[i] = whole * 1000u;
  }
  // values[5] is the raw 32-bit word at offset 8, copied without conversion.
  std::memcpy(&values[5], statistics + 8, 4);
  uint32_t total = 0;
  // values[6] sums every score of the first player in CurrentRoundPlayers, whichever player the
  // record belongs to.
  for (uint32_t score : CurrentRoundPlayers.players[0].scores) total += score;
  values[6] = total;
}

int SubmitRoundStatistics(const uint8_t statistics[64]) {
  if (!ScoreLib.loaded || statistics == nullptr) return 0;
  // The network user name is only checked for and then freed; without one nothing is submitted.
  ce::WCHAR* user = GetNetworkUserName(0);
  if (user == nullptr) return 0;
  std::free(user);

  TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
  if (db == nullptr) return 0;
  TallyoSec section = OpenGameSection(db);
  if (section == nullptr) {
    ScoreLib.closeDatabase(db);
    return 0;
  }
  uint32_t values[7];
  StatisticsItemValues(statistics, values);
  int stored = 1;
  for (int i = 0; i < 7; ++i) {
    uint8_t item[kGameItemSize] = {};
    std::memcpy(item + kValueOffset, &values[i], 4);
    // A failed insert clears stored, but the remaining items are still tried; the last argument,
    // 1, is passed as replace.
    if (!ScoreLib.insertItem(section, kStatisticsItemIds[i], item, 1)) stored = 0;
  }
  ScoreLib.closeSection(db, section);
  ScoreLib.closeDatabase(db);
  return stored;
}
