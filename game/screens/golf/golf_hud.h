// The head-up display over the view: course, hole, player, view, wind,
// elevation, where the hole is, the distance of a shot in flight, and the
// banners (thinking, shot message, scoring name, "Game Saved").
#pragma once

#include <cstdint>

void DrawHeadUp(uint16_t* dest);
void DrawBanners(uint16_t* dest);
// "W1".."W5", "I1".."I9", "PW", "SW", "LW", "PT".
void CompactClubLabel(int club, char* out, int size);
