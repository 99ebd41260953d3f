// The end of a finished round for one player: the statistics block of the
// local player brought up to date and handed to the score database.
#pragma once

#include "game/records/stats/statistics_block.h"
#include "platform/ce/types.h"

// For the owner of the statistics (the score account's user, or the local
// player): adds the round to the "UDST" block, writes it with its date and
// hands it over (SubmitRoundStatistics). Other players: nothing. 1 when
// the items were stored; 0 otherwise (also without the library).
int HandOverRound(const ce::WCHAR* name, const RoundStatistics& round);
