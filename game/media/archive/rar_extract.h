// Extracting one member of the data file, found by name, whole into memory.
#pragma once

#include <cstdint>

#include "game/media/archive/archive_source.h"

// Returns a malloc'ed buffer holding the member (release it with free) and
// its length in *size; null and *size = 0 when the member is missing, a
// member met on the way has an unpack version outside 13..20, or anything
// is damaged (the member's CRC-32 is checked).
uint8_t* RarExtract(ArchiveSource& src, const char* member, uint32_t* size);
