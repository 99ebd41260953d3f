#include "game/records/setup/game_setup.h"

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "game/records/folder/game_folder.h"
#include "game/records/setup/player_names.h"
#include "platform/ce/text.h"

void InitGameSetup(GameSetup* setup) {
  std::memset(setup, 0, sizeof *setup);
  // An account name when the database has one; otherwise (no name stored,
  // no score library, a database that cannot be opened) the local player.
  ce::WCHAR* name = GetNetworkUserName(1);
  if (name == nullptr || name[0] == 0) {
    std::free(name);
    name = GetNetworkUserName(0);
  }
  if (name != nullptr) ce::StrCopyW(setup->players[0].name, kPlayerNameChars, name);
  std::free(name);
  for (SetupPlayer& player : setup->players) {
    player.kind = kPlayerComputer;
    player.profile = 1;
    player.flags = 0;
  }
  setup->players[0].kind = kPlayerHuman;
  setup->count = 1;
  setup->reserved = 0;
}

bool IsDefaultName(const ce::WCHAR* name) {
  if (name[0] == 0) return true;
  for (int k = 0; k < kMaxPlayers; ++k)
    if (std::u16string_view(name) == DefaultNames.human[k] || std::u16string_view(name) == DefaultNames.computer[k])
      return true;
  return false;
}

void RenamePlayers(GameSetup* setup) {
  int humans = 0;
  int computers = 0;
  for (int i = 0; i < setup->count && i < kMaxPlayers; ++i) {
    SetupPlayer& player = setup->players[i];
    const ce::WCHAR* name =
        player.kind == kPlayerHuman ? DefaultNames.human[humans++] : DefaultNames.computer[computers++];
    // A name the person typed is theirs: only default names follow the order.
    if (IsDefaultName(player.name)) ce::StrCopyW(player.name, kPlayerNameChars, name);
  }
}

void AddPlayer(GameSetup* setup) {
  if (setup->count >= kMaxPlayers) return;
  // The new row starts unnamed so that it takes the default of its place.
  setup->players[setup->count].name[0] = 0;
  ++setup->count;
  RenamePlayers(setup);
}

void RemovePlayer(GameSetup* setup, int index) {
  if (index < 0 || index >= setup->count || setup->count <= 1) return;
  for (int i = index; i + 1 < setup->count; ++i) {
    setup->players[i].kind = setup->players[i + 1].kind;
    setup->players[i].profile = setup->players[i + 1].profile;
    ce::StrCopyW(setup->players[i].name, kPlayerNameChars, setup->players[i + 1].name);
  }
  --setup->count;
  RenamePlayers(setup);
}

int RepeatedNameRow(const GameSetup* setup) {
  const int count = setup->count < 0 ? 0 : setup->count > kMaxPlayers ? kMaxPlayers : setup->count;
  for (int i = 1; i < count; ++i) {
    // As the records keep a name: its first 15 characters, and the
    // history of totals matches them ignoring case.
    ce::WCHAR name[kPlayerNameChars];
    ce::StrCopyW(name, kPlayerNameChars, setup->players[i].name);
    for (int j = 0; j < i; ++j) {
      ce::WCHAR earlier[kPlayerNameChars];
      ce::StrCopyW(earlier, kPlayerNameChars, setup->players[j].name);
      if (ce::StrCmpIW(name, earlier) == 0) return i;
    }
  }
  return -1;
}
