/*
 * Turns a few known items of section 112 into a readable note; every other section or item gets an
 * empty string.
 */
#include "tools/tallyo/game_items.h"

#include <cstring>

namespace tallyo_tool {

std::string GameItemNote(uint16_t section_id, uint32_t item_id, const std::vector<uint8_t>& data) {
  // The value is read from bytes 20–23, so shorter data gets no note.
  if (section_id != 112 || data.size() < 24) return "";
  const char* name = nullptr;
  if (item_id == 0x40001010)
    name = "round total";
  else if (item_id == 0x40002160)
    name = "statistics count";
  else if (item_id >= 0x40002110 && item_id <= 0x40002150 && (item_id & 0xF) == 0)
    name = "statistic";
  if (name == nullptr) return "";
  uint32_t value = 0;
  // Copies the bytes in host order, which gives the little-endian value on a little-endian host.
  std::memcpy(&value, data.data() + 20, 4);
  std::string note = std::string("  ") + name;
  if (item_id >= 0x40002110 && item_id <= 0x40002150)
    note += " " + std::to_string((item_id - 0x40002110) / 16 + 1) + " (x1000)";
  return note + " = " + std::to_string(value);
}

}  // namespace tallyo_tool
