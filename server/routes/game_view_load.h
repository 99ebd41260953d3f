// Reads what a game's pages and API show from the store: every ranking
// with its golfers' names, and one player's own entries and rounds.
#pragma once

#include <string_view>
#include <vector>

#include "server/rankings/names.h"
#include "server/service/score_service.h"
#include "server/store/score_store.h"
#include "server/web/game_view.h"

namespace server {

// The configured game of that script name; false when the server keeps no
// such game.
bool FindGame(ScoreService* service, std::string_view script, SectionInfo* out);

// The account a public page or the API names in its path ("alice",
// "jos%C3%A9"); false when there is none.
bool FindPlayer(ScoreStore* store, std::string_view encoded_name, Account* out);

// `player` (id 0: nobody) is whose entries and rounds are read; `viewer`
// the signed-in account.
GameView LoadGameView(ScoreStore* store, const SectionInfo& section, const std::vector<CourseNaming>& courses,
                      const Account& viewer, const Account& player);

}  // namespace server
