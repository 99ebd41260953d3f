/*
 * Builds and sets the main window's title for a player, picking the apostrophe form from the
 * name's last character.
 */
#include "game/services/turn_title.h"

#include "game/services/app_state.h"
#include "platform/ce/window/window.h"

std::u16string TurnTitleText(const ce::WCHAR* playerName) {
  if (playerName == nullptr || playerName[0] == 0) return {};
  std::u16string name(playerName);
  char16_t last = name.back();
  std::u16string title = u"Teeline2-" + name;
  // For example "Moss" gives "Teeline2-Moss' Turn" and "Pat" gives "Teeline2-Pat's Turn".
  title += (last == u's' || last == u'S') ? u"' Turn" : u"'s Turn";
  return title;
}

void SetTurnTitle(const ce::WCHAR* playerName) {
  std::u16string title = TurnTitleText(playerName);
  if (!title.empty()) ce::SetWindowTextW(App.mainWindow, title.c_str());
}
