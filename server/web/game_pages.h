// A game's pages: the leaderboard (the signed-in player's own game first,
// then every ranking), a player's public page, and "not found".
#pragma once

#include <string>

#include "server/web/game_view.h"

namespace server {

// The address of a player's public page.
std::string PlayerPath(const std::string& game, const std::string& name);

// `message`: a failed sign-in's reason, shown in the header.
std::string LeaderboardPage(const GameView& view, const std::string& message);
std::string PlayerPage(const GameView& view);
// `game` empty: the game itself is unknown.
std::string NotFoundPage(const std::string& game, const Account& viewer, const std::string& what);

}  // namespace server
