// Reads back archives made by WriteRar, checking every header CRC and member
// CRC: for the tools that look into the data file and for the tests. Only
// stored members of the old format are understood; the game's own reader
// handles the full format.
#pragma once

#include <string>
#include <vector>

#include "tools/asset/rar_writer.h"

namespace asset {

bool ReadStoredRar(const Bytes& archive, std::vector<RarMember>* out, std::string* error);

// Member lookup as the game does it: "\" and "/" both match, any case.
const RarMember* FindRarMember(const std::vector<RarMember>& members, const std::string& name);

}  // namespace asset
