/*
 * Holds the default player names that the start screens offer, and puts the local player's name
 * into the first human name.
 */
#include "game/records/setup/player_names.h"

#include <cstdlib>

#include "game/records/folder/game_folder.h"
#include "platform/ce/text.h"

DefaultNameLists DefaultNames = {{u"Human1", u"Human2", u"Human3", u"Human4"},
                                 {u"Computer1", u"Computer2", u"Computer3", u"Computer4"}};

void InitDefaultNames() {
  ce::WCHAR* name = GetNetworkUserName(0);
  // With no local name the first human name stays as it was.
  if (name == nullptr) return;
  ce::StrCopyW(DefaultNames.human[0], kPlayerNameChars, name);
  std::free(name);
}
