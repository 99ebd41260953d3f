#include "game/screens/golf/golf_round_end.h"

#include <algorithm>

#include "game/screens/congrats/round_dialogs.h"
#include "game/screens/congrats/round_pictures.h"
#include "game/services/app_state.h"
#include "game/services/screen_table.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/trace.h"

void ShowRoundEndDialogs(const RoundState& r) {
  const GameState& g = r.game;
  int order[kRoundPlayers];
  int count = 0;
  for (int i = 0; i < kRoundPlayers; ++i)
    if (!(g.players[i].flags & kPlayerAbsent)) order[count++] = i;
  // Fewest strokes first; players level keep their order.
  std::stable_sort(order, order + count,
                   [&g](int a, int b) { return g.players[a].totalStrokes < g.players[b].totalStrokes; });
  const ce::WCHAR* names[kRoundPlayers] = {};
  for (int k = 0; k < count; ++k) names[k] = g.players[order[k]].name;

  RoundPictures pictures = {};
  LoadRoundPictures(&pictures);
  const ImageListSource list = {FindRoundPicture, &pictures};
  // The dialogs cover the screen as the options dialog does: the display
  // given up, the dialog backdrop in front, the golf screen kept.
  ce::GXSuspend();
  SwitchScreen(kScreenDialog, kSwitchPush);
  ce::Trace("names dialog shown: %d names", std::min(count, kNamesShown));
  if (ShowNamesDialog(App.mainWindow, names, count, &list)) {
    ce::Trace("picture dialog shown: picture %u", kRoundEndPicture);
    ShowPictureDialog(App.mainWindow, FindRoundPicture(&pictures, kRoundEndPicture));
  }
  SwitchScreen(kReturnScreen, kSwitchPush);
  ce::GXResume();
  ReleaseRoundPictures(&pictures);
}
