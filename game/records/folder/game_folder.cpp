/*
 * Reads the game's registry key and hands back the game folder and the player name as new malloc'd
 * strings. The account name can come from a routine the score library binding plugs into
 * AccountNameRoutine.
 */
#include "game/records/folder/game_folder.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "game/services/settings.h"
#include "platform/ce/text.h"

AccountNameFn AccountNameRoutine = nullptr;

namespace {

ce::WCHAR* Duplicate(const std::u16string& text) {
  auto* copy = static_cast<ce::WCHAR*>(std::malloc((text.size() + 1) * sizeof(ce::WCHAR)));
  if (copy == nullptr) return nullptr;
  std::memcpy(copy, text.c_str(), (text.size() + 1) * sizeof(ce::WCHAR));
  return copy;
}

}  // namespace

std::u16string ReadGameString(const ce::WCHAR* valueName) {
  ce::DWORD type = 0;
  ce::DWORD size = 0;
  void* value = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, valueName, &type, &size);
  std::u16string text;
  if (value != nullptr && type == ce::REG_SZ) {
    const auto* chars = static_cast<const ce::WCHAR*>(value);
    // size is in bytes, and the scan stops at the first NUL or at the value's end, so a value
    // stored without a terminator is still read whole.
    size_t units = size / sizeof(ce::WCHAR);
    size_t length = 0;
    while (length < units && chars[length] != 0) ++length;
    text.assign(chars, length);
  }
  // Freed on every path; std::free of null does nothing.
  std::free(value);
  return text;
}

ce::WCHAR* GetGameFolder() { return Duplicate(ReadInstallDir()); }

ce::WCHAR* GetNetworkUserName(int fromDatabase) {
  if (fromDatabase) {
    ce::WCHAR name[kUserNameChars] = {};
    if (AccountNameRoutine == nullptr || !AccountNameRoutine(name, kUserNameChars)) return nullptr;
    // Forces a terminator, whatever the routine wrote into the last slot.
    name[kUserNameChars - 1] = 0;
    return Duplicate(name);
  }
  std::u16string name = ReadGameString(u"NetworkUser");
  // An empty or absent registry value gives "default".
  return Duplicate(name.empty() ? std::u16string(u"default") : name);
}
