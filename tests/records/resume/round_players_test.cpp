// The round's player table: names matched exactly, the search ending at the
// first empty name, and the table's edits.
#include <cstring>

#include "game/records/resume/round_players.h"
#include "tests/records/support/saved_round_fixture.h"

namespace {

class RoundPlayersTest : public SavedRoundTest {};

TEST_F(RoundPlayersTest, ScoresGoToTheExactNameAndStopAtTheFirstEmptyEntry) {
  SetRoundPlayer(0, u"Ann", 0, 1);
  // Slot 1 stays empty, so the name search stops before reaching Cid in slot 2.
  SetRoundPlayer(2, u"Cid", 1, 2);  // after an empty entry: never found
  SetHoleScore(0, u"Ann", 5);
  // The match is case-sensitive: "ann" matches no one.
  SetHoleScore(0, u"ann", 9);
  SetHoleScore(0, u"Cid", 4);
  // Holes 18 and -1 lie outside 0..17 and are ignored, which leaves scores[17] at 0.
  SetHoleScore(18, u"Ann", 7);
  SetHoleScore(-1, u"Ann", 7);
  uint32_t scores[18] = {};
  ASSERT_EQ(GetPlayerScores(u"Ann", scores), 1);
  EXPECT_EQ(scores[0], 5u);
  EXPECT_EQ(scores[17], 0u);
  EXPECT_EQ(GetPlayerScores(u"Cid", scores), 0);
  // Cid's score was never stored, because the search never reached Cid.
  EXPECT_EQ(CurrentRoundPlayers.players[2].scores[0], 0u);
}

TEST_F(RoundPlayersTest, RemovingAPlayerMovesTheLaterOnesUp) {
  SetRoundPlayer(0, u"Ann", 0, 0);
  SetRoundPlayer(1, u"Bob", 1, 2);
  SetRoundPlayer(2, u"Cid", 2, 3);
  SetHoleScore(0, u"Cid", 3);
  // Cid moves up from slot 2 to slot 1 with his kind, profile and scores, and slot 2 empties.
  RemoveRoundPlayer(u"Bob");
  EXPECT_EQ(std::u16string(GetRoundPlayerName(1)), u"Cid");
  EXPECT_EQ(GetRoundPlayerKind(1), 2u);
  EXPECT_EQ(GetRoundPlayerProfile(1), &kPlayerProfiles[3]);
  EXPECT_EQ(CurrentRoundPlayers.players[1].scores[0], 3u);
  EXPECT_EQ(GetRoundPlayerName(2), nullptr);
  EXPECT_EQ(GetRoundPlayerName(3), nullptr);
  EXPECT_EQ(GetRoundPlayerName(7), nullptr);
  ClearRoundPlayers();
  EXPECT_EQ(GetRoundPlayerName(0), nullptr);
}

TEST_F(RoundPlayersTest, TheRoundCourseIsCopiedCutToTheBuffers) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 0);
  ce::WCHAR shortName[4];
  ce::WCHAR longName[64];
  uint32_t pars[18];
  // A 4-character buffer takes "mea" and the terminator.
  GetRoundCourse(shortName, 4, longName, 64, pars);
  EXPECT_EQ(std::u16string(shortName), u"mea");
  EXPECT_EQ(std::u16string(longName), u"meadow Links");
  EXPECT_EQ(pars[3], 5u);
}

}  // namespace
