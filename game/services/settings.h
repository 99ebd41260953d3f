// The game's persistent settings: values under one key of the handheld's
// registry, read and written through these few operations.
#pragma once

#include <string>

#include "platform/ce/registry.h"

// The game's key below HKEY_LOCAL_MACHINE.
inline constexpr const ce::WCHAR* kGameKey = u"Software\\Apps\\Orvane Teeline2";
inline constexpr const ce::WCHAR* kDefaultInstallDir = u"\\Vareded\\";

// Reads a value into a new buffer (free with std::free) whose size is the
// value's size raised to the next multiple of 4, the extra bytes zero.
// Stores the exact size and type when asked. Null when the key or value is
// missing or a read fails.
void* ReadRegValue(ce::HKEY root, const ce::WCHAR* keyPath, const ce::WCHAR* valueName, ce::DWORD* typeOut,
                   ce::DWORD* sizeOut);

// Sets a value in an existing key (the key is not created). 1 or 0.
int WriteRegValue(ce::HKEY root, const ce::WCHAR* keyPath, const ce::WCHAR* valueName, ce::DWORD type, const void* data,
                  ce::DWORD size);

// Creates the key when needed and sets a string value, terminator included. 1 or 0.
int WriteRegString(ce::HKEY root, const ce::WCHAR* keyPath, const ce::WCHAR* valueName, const ce::WCHAR* text);

// The install directory ("InstallDir"), always ending in a backslash;
// "\Vareded\" when the value is absent, empty or not a string.
std::u16string ReadInstallDir();
