// Charts drawn on the server as inline SVG: readable without scripts, at
// phone width (they scale to the column), told apart in greyscale by shape
// and dash as well as by colour, each with a title and a short summary as
// its text alternative.
#pragma once

#include <string>

#include "server/web/game_view.h"

namespace server {

// The player's round totals in the order played, one line per course, par
// dashed. Each round is one mark of class "round". Empty without rounds.
std::string RoundsChart(const GameView& view);

// The spread of every player's best round on one course, as a bar a
// total (class "bar"); the player's own bar also has class "mine". Empty
// when the course has no rounds.
std::string SpreadChart(const RankingView& ranking, const std::string& player);

}  // namespace server
