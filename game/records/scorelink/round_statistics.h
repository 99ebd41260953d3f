// The hand-over of a finished round to the game's section of the score
// database (section 112, "Teeline2", 30-byte items sent to the server once).
#pragma once

#include <cstdint>
#include <string>

#include "platform/ce/types.h"

inline constexpr uint16_t kGameSectionId = 112;
inline constexpr uint16_t kGameItemSize = 30;
inline constexpr const ce::WCHAR* kGameSectionName = u"Teeline2";

// The seven item ids in the order they are stored.
inline constexpr uint32_t kStatisticsItemIds[7] = {0x40002110, 0x40002120, 0x40002130, 0x40002140,
                                                   0x40002150, 0x40002160, 0x40001010};

// The score server's host (and port) for the section's description: the
// string "ScoreServer" of the game's key, "127.0.0.1:8080" without it.
std::u16string ScoreServerHost();
// "http://" + host + "/Teeline2.asp".
std::u16string GameSectionUrl();

// The seven values from the 64-byte statistics record (floats at 40-56
// truncated then times 1000, the count word at 8) and the first player's
// 18-hole total of CurrentRoundPlayers.
void StatisticsItemValues(const uint8_t statistics[64], uint32_t values[7]);

// Stores the seven items (replacing earlier ones). 1 stored; 0 without the
// library, without a local player name, or when the database or the
// section cannot be opened. Nothing is shown.
int SubmitRoundStatistics(const uint8_t statistics[64]);
