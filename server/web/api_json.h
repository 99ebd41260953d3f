// The JSON API beside the pages: a game's rankings and a player's summary
// and rounds, from the same view the pages draw (so the numbers agree).
#pragma once

#include <string>

#include "server/web/game_view.h"

namespace server {

std::string RankingsJson(const GameView& view);
std::string PlayerJson(const GameView& view);
std::string ErrorJson(const std::string& message);

// A JSON string literal: quotes, backslashes, control characters and "<",
// ">", "&" escaped (the text may end up inside a page).
std::string JsonString(const std::string& text);

}  // namespace server
