// The server's web pages: the start page, the installation guide, the
// account sign-up form and its result (a game's pages: game_pages.h).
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

}  // namespace server
