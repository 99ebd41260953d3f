// What the leaderboard pages, the player pages and the JSON API show of a
// game, loaded once a request (routes/game_view_load.*) and drawn by each
// of them, so a page and the API always give the same numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/store/score_store.h"

namespace server {

struct RankingView {
  uint32_t category = 0;
  std::string key;    // the API's name of the ranking: "course-1", "average-round", ...
  std::string title;  // "Meadowbrook Links", "Longest drive"
  bool round_total = false;
  uint32_t course = 0;  // round rankings: the course index
  uint32_t par = 0;     // round rankings: 0 when not known
  std::string unit;     // statistics: "yd", "%", ...
  uint32_t divisor = 1;
  Standing standing;  // the ten best, and the viewed player's own entry
  std::vector<uint32_t> best_rounds;  // round rankings: every player's best, best first (capped)
};

struct RoundPlayed {
  uint32_t course = 0;
  uint32_t total = 0;
  uint32_t time = 0;  // TallyoTime of the result
};

struct GameView {
  std::string game;                   // the section's script name
  Account viewer;                     // the signed-in account (id 0: nobody)
  Account player;                     // whose summary is shown (id 0: none)
  std::vector<RankingView> rankings;  // courses first, then the statistics
  std::vector<RoundPlayed> rounds;    // the player's rounds, oldest first (capped)
};

// A value as golfers read it ("245 yd", "72"); `value` as sent.
uint32_t ShownNumber(const RankingView& r, uint32_t value);
std::string ShownValue(const RankingView& r, uint32_t value);
// "2026-12-13" of a TallyoTime; "" for 0.
std::string ShownDate(uint32_t time);

}  // namespace server
