// The scoreboard's link to the round and the records.
#include "game/screens/scoreboard/round_link.h"

#include "game/records/courses/course_identity.h"

RoundCardReader RoundCardSource = ReadRoundCard;

void ReadRoundCard(RoundCard* card) { *card = {}; }

void ReadCoursePars(uint32_t par[kCardHoles]) {
    for (int i = 0; i < kCardHoles; ++i) par[i] = CurrentCourse.pars[i];
}

void DrawHighScoreTables(uint16_t*, int, int) {}

void RankRoundPlayers() {}

void ReleaseRoundForTitle() {}
