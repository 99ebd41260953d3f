// The game's screens, one row per screen number: this is where a screen's
// operations and window procedure are plugged in.
#include "game/app/screen_lists.h"
#include "game/screens/congrats/congrats_screen.h"
#include "game/screens/golf/golf_screen.h"
#include "game/screens/ranking/ranking_screen.h"
#include "game/screens/replays/replays_screen.h"
#include "game/screens/scoreboard/scoreboard_screen.h"
#include "game/screens/select/select_screen.h"
#include "game/screens/title/title_screen.h"
#include "game/services/window_procs.h"

namespace {

constexpr ScreenOps kNoScreen = {nullptr, nullptr, nullptr, nullptr};

constexpr ScreenOps kScreenOps[kScreenCount] = {
    /* 0 title            */ {TitleEnter, TitleLeave, TitleInput, TitleFrame},
    /* 1 player selection */ {SelectEnter, SelectLeave, SelectInput, SelectFrame},
    /* 2 (text entry)     */ kNoScreen,
    /* 3 golf             */ {GolfEnter, GolfLeave, GolfInput, GolfFrame},
    /* 4 ranking          */ {RankingEnter, RankingLeave, RankingInput, RankingFrame},
    /* 5 scoreboard       */ {ScoreboardEnter, ScoreboardLeave, ScoreboardInput, ScoreboardFrame},
    /* 6 congratulation   */ {CongratsEnter, CongratsLeave, CongratsInput, CongratsFrame},
    /* 7 pause            */ kNoScreen,
    /* 8 dialog backdrop  */ kNoScreen,
    /* 9 quit             */ kNoScreen,
    /* 10 replays         */ {ReplaysEnter, ReplaysLeave, ReplaysInput, ReplaysFrame},
};

constexpr ce::WNDPROC kScreenProcs[kScreenCount] = {
    StandardWndProc, StandardWndProc, TextEntryWndProc, StandardWndProc,       StandardWndProc,
    StandardWndProc, StandardWndProc, PauseWndProc,     DialogBackdropWndProc, StandardWndProc,
    StandardWndProc,
};

}  // namespace

const ScreenLists& GameScreenLists() {
  static const ScreenLists lists = {kScreenOps, kScreenProcs};
  return lists;
}

ScreenLists ScreenListSource = GameScreenLists();
