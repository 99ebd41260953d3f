// NameHash: the 32-bit hash that keys block members, textures, model groups
// and sprites by name. Stored files carry these hashes instead of names, so
// the function must never change.
#pragma once

#include <cstdint>

uint32_t NameHash(const char* text);

// The hash of the name with ASCII letters a-z upper-cased, as data blocks
// key their members.
uint32_t NameHashUpper(const char* text);
