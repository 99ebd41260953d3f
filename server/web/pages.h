// The server's web pages: the start page, the installation guide, the
// account sign-up form and its result, and a leaderboard per section.
#pragma once

#include <string>
#include <vector>

#include "server/store/score_store.h"

namespace server {

// The sign-up address the account setup opens.
inline constexpr const char* kSignUpPath = "/product/Flipwell/sign_up.asp";

// The installation guide the game's installer opens when it is done.
inline constexpr const char* kGuidePath = "/teelineinstall/step1.html";

std::string StartPage(const std::vector<SectionInfo>& sections);
// `message` is shown above the form (an error), `name` refilled.
std::string SignUpPage(const std::string& message, const std::string& name);
std::string SignedUpPage(const std::string& name);
// How to set up the score account after installing the game.
std::string GuidePage();

struct LeaderboardCategory {
  std::string title;
  bool round_total = false;
  uint32_t divisor = 1;  // values shown divided by this (statistics are sent times 1000)
  Standing standing;
};

// `me` is the signed-in account (id 0: nobody); `rounds` its latest round
// totals, newest first.
std::string LeaderboardPage(const SectionInfo& section, const std::vector<LeaderboardCategory>& categories,
                            const Account& me, const std::vector<uint32_t>& rounds, const std::string& message);

}  // namespace server
