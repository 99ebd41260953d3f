// ExtractMember: the game's one call for getting a block out of its data
// file on the handheld.
#pragma once

#include <cstdint>

// Opens the archive at archivePath (a handheld path in the ANSI code page),
// finds member by the archive's name rule and returns it whole in a
// malloc'ed buffer (release with free), its length in *size. On any
// failure returns null and stores 0. Encrypted members are not supported,
// so password is not used (the game passes an empty one).
void* ExtractMember(uint32_t* size, const char* member, const char* archivePath, const char* password);
