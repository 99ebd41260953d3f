// The ranking screen's stylus: "Select" turns to the next page (round to
// the first), the cross closes the screen.
#include "game/screens/common/screen_block.h"
#include "game/screens/ranking/ranking_screen.h"
#include "game/screens/ranking/ranking_state.h"
#include "game/services/app_state.h"
#include "platform/ce/trace.h"

namespace {

// Both are released so no button stays drawn pressed after a stylus release.
void Unpress() {
  SetPressed(&Ranking.select, false);
  SetPressed(&Ranking.close, false);
}

// Hidden buttons never hit. Select is hidden when there is at most one page.
bool Hit(const SpriteButton& button, int x, int y) { return button.visible && HitTest(&button, x, y); }

void NextPage() {
  const int pages = RankingPageCount();
  if (pages == 0) return;
  // Wraps round: with 9 pages, page 8 goes to 0. The check above avoids a modulo by zero.
  Ranking.page = (Ranking.page + 1) % pages;
  int statistic = -1;
  ce::Trace("ranking page %d: %s", Ranking.page, RankingPageList(Ranking.page, &statistic).title);
}

void Close() {
  Unpress();
  // A saved index below kScreenCount means another screen is held suspended under this one.
  if (ScreenTable.saved < kScreenCount) {
    // Shown over another screen: back to it as it was.
    ce::Trace("ranking closed: back");
    SwitchScreen(kReturnScreen, kSwitchPush);
  } else {
    ce::Trace("ranking closed: title");
    SwitchScreen(kScreenTitle, kSwitchPlain);
  }
}

}  // namespace

void RankingInput(StylusPos point, int32_t, ce::UINT message) {
  const int x = point.x;
  const int y = point.y;
  if (message == ce::WM_LBUTTONDOWN) {
    // Close is tested first, so where the two overlap, close wins.
    SpriteButton* hit = Hit(Ranking.close, x, y)    ? &Ranking.close
                        : Hit(Ranking.select, x, y) ? &Ranking.select
                                                    : nullptr;
    if (hit != nullptr) {
      PlayScreenSound("tick_8.wav", 0, false);
      SetPressed(hit, true);
    }
  } else if (message == ce::WM_LBUTTONUP) {
    // An action needs both the press and the release on the same button.
    if (Hit(Ranking.close, x, y) && Ranking.close.pressed) {
      Close();
      return;
    }
    if (Hit(Ranking.select, x, y) && Ranking.select.pressed) NextPage();
    Unpress();
  }
}
