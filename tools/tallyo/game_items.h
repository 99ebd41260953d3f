// What the game's own items in its section (112, "Teeline2") mean: the
// round's statistics and total, each a u32 at offset 20 of a 30-byte item.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tallyo_tool {

// "  <name> = <value>" for an item the game writes; empty for any other.
std::string GameItemNote(uint16_t section_id, uint32_t item_id, const std::vector<uint8_t>& data);

}  // namespace tallyo_tool
