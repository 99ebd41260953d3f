// Where the game's own files live (the game folder) and who the local
// player is (the network user name, or the score account's user name).
#pragma once

#include <cstddef>
#include <string>

#include "platform/ce/types.h"

// The game folder: "InstallDir" of the game's key, ending in a backslash;
// "\Vareded\" without it. A new string (free with std::free).
ce::WCHAR* GetGameFolder();

// Reads the account user name of the score database into out (cap
// characters, terminated). 1 when the database could be opened (the name may
// be empty: no account stored), 0 when it could not or the score library is
// absent. Null until the score library's binding plugs its routine in.
using AccountNameFn = int (*)(ce::WCHAR* out, size_t cap);
// A routine slot: the score library binding sits above the game folder.
extern AccountNameFn AccountNameRoutine;

// fromDatabase 1: the score account's user name, or null when the score
// library is absent or its database cannot be opened. Otherwise the
// registry's "NetworkUser", or "default". A new string (free with std::free).
ce::WCHAR* GetNetworkUserName(int fromDatabase);

// A string value of the game's key; empty when absent or not a string.
std::u16string ReadGameString(const ce::WCHAR* name);

// Characters kept of a player name read from either source.
inline constexpr size_t kUserNameChars = 64;
