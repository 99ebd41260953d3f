// One golf frame: the view, then everything over it. Reads the round only.
#include "game/screens/golf/golf_screen.h"

#include "game/screens/golf/golf_hud.h"
#include "game/screens/golf/golf_panel.h"
#include "game/screens/golf/golf_playback.h"
#include "game/screens/golf/golf_prompt.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/golf/golf_view.h"
#include "game/screens/menu/game_menu.h"

void DrawGolfFrame(uint16_t* dest) {
  UpdateCourseView();
  DrawCourseView(dest);
  DrawOverviewMap(dest);
  DrawHeadUp(dest);
  DrawControlPanel(dest);
  DrawSwingPanel(dest);
  DrawBanners(dest);
  DrawGameMenu(dest);
  DrawPrompt(dest);
  if (WatchingReplay()) DrawWatching(dest);
}
