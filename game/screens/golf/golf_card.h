// The score card the scoreboard reads of the round in play.
#pragma once

// Points the scoreboard's round reader at the golf screen's round.
void PlugRoundCard();
