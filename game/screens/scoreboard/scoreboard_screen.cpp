#include "game/screens/scoreboard/scoreboard_screen.h"

#include <algorithm>
#include <cstdio>

#include "game/media/font/bitmap_font.h"
#include "game/records/courses/course_identity.h"
#include "game/records/replay/replay_shelf.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/controls/sprite_button.h"
#include "game/screens/scoreboard/round_link.h"
#include "game/screens/scoreboard/score_card.h"
#include "game/services/app_state.h"
#include "game/services/media_hooks.h"
#include "game/services/pacing.h"
#include "game/services/text_entry.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace {

enum Page { kCardPage = 0, kHighScorePage = 1 };

constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kRed = 0xF800;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint32_t kLargestPar = 99;  // a damaged course's par is not shown or summed as is
constexpr int kTabBottom = 28;
constexpr int kCardTabRight = 119;
constexpr int kHighTabLeft = 120;
constexpr int kHighTabRight = 239;
// "Save Replay", under the card once the round is over.
constexpr int kSaveLeft = 62, kSaveTop = 298, kSaveRight = 150, kSaveBottom = 318;
constexpr uint16_t kYellow = 0xFFE0;

struct ScoreboardState {
  ScreenBlock block;
  const uint8_t* cardPicture;
  size_t cardBytes;
  const uint8_t* highPicture;
  size_t highBytes;
  SpriteButton ok, left, right;
  int page;
  int player;
  uint8_t par[kCardHoles];
  uint8_t strokes[kCardHoles];  // the shown player's, refilled every frame
  RoundCard round;              // the working copy of the round, read every frame
  bool replaySaved;             // "Save Replay" kept the round
};

ScoreboardState Board = {};

void Unpress() {
  SetPressed(&Board.ok, false);
  SetPressed(&Board.left, false);
  SetPressed(&Board.right, false);
}

// Reads the round and keeps the shown player among its players.
void RefreshRound() {
  (RoundCardSource != nullptr ? RoundCardSource : ReadNoRound)(&Board.round);
  Board.round.players = std::clamp(Board.round.players, 0, kCardPlayers);
  Board.player = std::clamp(Board.player, 0, std::max(0, Board.round.players - 1));
}

void ShowPage(int page) {
  if (Board.page == page) return;
  Board.page = page;
  ce::Trace("scoreboard page %s", page == kCardPage ? "card" : "high scores");
}

void ShowPlayer(int player) {
  const int last = std::max(0, Board.round.players - 1);
  player = std::clamp(player, 0, last);
  if (player == Board.player) return;
  Board.player = player;
  ce::Trace("scoreboard player %d", player);
}

void Close() {
  Unpress();
  RefreshRound();
  if (Board.round.roundOver) {
    ce::Trace("scoreboard ok: congratulation");
    SwitchScreen(kScreenCongratulation, kSwitchPlain);
  } else if (ScreenTable.saved < kScreenCount) {
    ce::Trace("scoreboard ok: back to the round");
    SwitchScreen(kReturnScreen, kSwitchPush);
  } else {
    // Shown with nothing beneath to return to: the title is the way on.
    ce::Trace("scoreboard ok: title");
    SwitchScreen(kScreenTitle, kSwitchPlain);
  }
}

bool OnSaveReplay(int x, int y) {
  return Board.round.roundOver && x >= kSaveLeft && x < kSaveRight && y >= kSaveTop && y < kSaveBottom;
}

void SaveReplay() {
  if (Board.replaySaved) return;
  const std::u16string name = KeepLastRound();
  Board.replaySaved = !name.empty();
  ce::Trace("replay %s%s", Board.replaySaved ? "kept as " : "not kept", ce::WideToUtf8(name).c_str());
}

// The card's grid (the picture's): holes 1-9 on the left half, 10-18 on
// the right, a row of 20 pixels each under a header row.
constexpr int kRowsPerHalf = 9;
constexpr int kRowHeight = 20;
constexpr int kGridTop = 72;       // the header row's top line
constexpr int kFirstRowTop = 93;   // the first hole's top line
constexpr int kFirstRowText = 96;  // where a row's figures are written
constexpr int kGridBottom = kFirstRowTop + kRowsPerHalf * kRowHeight;
// Each half from its left border; the left half's right border line (118)
// stays when only the right half is covered.
constexpr int kHalfLeft[2] = {4, 119};
constexpr int kHalfRight[2] = {119, 237};
constexpr int kParX[2] = {50, 149};
constexpr int kStrokesX[2] = {91, 190};
constexpr int kMarkRight[2] = {116, 234};  // right-aligned in the strokes column
constexpr int kMatchLineY = kGridBottom + 2;
constexpr int kCardColourX = 1, kCardColourY = 100;  // plain card outside the grid
constexpr uint16_t kWonColour = 0x0400, kLostColour = 0x001F, kHalvedColour = 0x8410;

// The course's holes: its pars up to the first zero.
int CourseHoles() {
  int n = 0;
  while (n < kCardHoles && Board.par[n] != 0) ++n;
  return n;
}

void FillRect(uint16_t* dest, int left, int top, int right, int bottom, uint16_t colour) {
  for (int y = std::max(top, 0); y < std::min(bottom, kScreenHeight); ++y)
    for (int x = std::max(left, 0); x < std::min(right, kScreenWidth); ++x) dest[y * kScreenWidth + x] = colour;
}

// Rows of holes the course does not have are covered with the plain card;
// a half with none of its holes loses its header too.
void HideMissingHoles(uint16_t* dest, int holes) {
  const uint16_t card = dest[kCardColourY * kScreenWidth + kCardColourX];
  for (int half = 0; half < 2; ++half) {
    const int shown = std::clamp(holes - half * kRowsPerHalf, 0, kRowsPerHalf);
    if (shown == kRowsPerHalf) continue;
    const int top = shown == 0 ? kGridTop : kFirstRowTop + shown * kRowHeight + 1;
    FillRect(dest, kHalfLeft[half], top, kHalfRight[half], kGridBottom + 1, card);
  }
}

void DrawMark(uint16_t* dest, int right, int y, char mark) {
  if (mark == ' ') return;
  const uint16_t colour = mark == 'W' ? kWonColour : mark == 'L' ? kLostColour : kHalvedColour;
  const char text[2] = {mark, 0};
  int width = 0;
  int height = 0;
  MeasureString(Media.verdanaFont, &width, &height, text);
  DrawString(Media.verdanaFont, dest, right - width, y, colour, text);
}

void DrawCard(uint16_t* dest) {
  const int p = Board.player;
  const bool shown = p < Board.round.players;
  for (int i = 0; i < kCardHoles; ++i) Board.strokes[i] = shown ? Board.round.strokes[p][i] : 0;
  if (shown && Media.verdanaFont != nullptr) {
    ce::WCHAR name[kCardNameChars];
    ce::StrCopyW(name, kCardNameChars, Board.round.names[p]);
    const std::string text = ce::WideToAnsi(name);
    int width = 0;
    int height = 0;
    MeasureString(Media.verdanaFont, &width, &height, text.c_str());
    DrawString(Media.verdanaFont, dest, 120 - width / 2, 45, kBlack, text.c_str());
  }
  DrawSpriteButton(&Board.left, dest);
  DrawSpriteButton(&Board.right, dest);
  const int holes = CourseHoles();
  HideMissingHoles(dest, holes);
  if (Media.verdanaFont == nullptr) return;
  for (int h = 0; h < holes; ++h) {
    const int half = h / kRowsPerHalf;
    const int y = kFirstRowText + kRowHeight * (h % kRowsPerHalf);
    DrawFormat(Media.verdanaFont, dest, kParX[half], y, kBlack, "%d", Board.par[h]);
    DrawFormat(Media.verdanaFont, dest, kStrokesX[half], y, kRed, "%d", Board.strokes[h]);
    if (shown && Board.round.match) DrawMark(dest, kMarkRight[half], y, Board.round.marks[p][h]);
  }
  if (shown && Board.round.match) {
    char line[kCardMatchChars];
    std::snprintf(line, sizeof line, "%s", Board.round.matchLine[p]);
    int width = 0;
    int height = 0;
    MeasureString(Media.verdanaFont, &width, &height, line);
    DrawString(Media.verdanaFont, dest, 120 - width / 2, kMatchLineY, kBlack, line);
  }
  if (shown && Board.round.showTotal) {
    char line[48];
    FormatTotalLine(line, sizeof line, SumCard(Board.par, Board.strokes));
    DrawString(Media.verdanaFont, dest, 160, 300, kWhite, line);
  }
}

void DrawBoard(uint16_t* dest) {
  const bool card = Board.page == kCardPage;
  const uint8_t* background = card ? Board.cardPicture : Board.highPicture;
  if (background != nullptr) DrawRawPicture(dest, background, card ? Board.cardBytes : Board.highBytes);
  DrawSpriteButton(&Board.ok, dest);
  if (card)
    DrawCard(dest);
  else
    DrawHighScoreTables(dest, 4, 20);
  if (Board.round.roundOver && Media.defaultFont != nullptr)
    DrawString(Media.defaultFont, dest, kSaveLeft + 4, kSaveTop + 4, Board.replaySaved ? kYellow : kWhite,
               Board.replaySaved ? "Replay kept" : "Save Replay");
}

}  // namespace

void ScoreboardEnter() {
  // A scoreboard still held from a round abandoned while it was the saved
  // screen is let go first, so its block is not lost.
  FreeScreenBlock(&Board.block);
  Board = {};
  LoadScreenBlock(&Board.block, "teeline2dat\\sboard\\sboard.blk");
  Board.cardPicture = BlockRaw(Board.block, "sboard.raw", &Board.cardBytes);
  Board.highPicture = BlockRaw(Board.block, "hscores.raw", &Board.highBytes);
  InitSpriteButton(&Board.ok, 14, 297, BlockPicture(Board.block, "ok1.lle"), BlockPicture(Board.block, "ok2.lle"));
  InitSpriteButton(&Board.left, 21, 44, BlockPicture(Board.block, "left1.lle"), BlockPicture(Board.block, "left2.lle"));
  InitSpriteButton(&Board.right, 182, 44, BlockPicture(Board.block, "right1.lle"),
                   BlockPicture(Board.block, "right2.lle"));
  for (int i = 0; i < kCardHoles; ++i)
    Board.par[i] = static_cast<uint8_t>(std::min(CurrentCourse.pars[i], kLargestPar));
  RefreshRound();
  ce::Trace("scoreboard shown: %d players, hole %d%s", Board.round.players, Board.round.currentHole,
            Board.round.roundOver ? ", round over" : "");
}

void ScoreboardLeave() {
  FreeScreenBlock(&Board.block);
  Board = {};
}

void ScoreboardInput(StylusPos point, int32_t, ce::UINT message) {
  const int x = point.x;
  const int y = point.y;
  const bool card = Board.page == kCardPage;
  if (message == ce::WM_LBUTTONDOWN) {
    SpriteButton* hit = HitTest(&Board.ok, x, y)              ? &Board.ok
                        : card && HitTest(&Board.left, x, y)  ? &Board.left
                        : card && HitTest(&Board.right, x, y) ? &Board.right
                                                              : nullptr;
    if (hit != nullptr) {
      PlayScreenSound("tick_8.wav", 0, false);
      TogglePressed(hit);
    } else if (y >= 0 && y < kTabBottom && x >= 0 && x < kCardTabRight) {
      ShowPage(kCardPage);
    } else if (y >= 0 && y < kTabBottom && x >= kHighTabLeft && x < kHighTabRight) {
      ShowPage(kHighScorePage);
    }
  } else if (message == ce::WM_LBUTTONUP) {
    if (HitTest(&Board.ok, x, y)) {
      Close();
    } else if (OnSaveReplay(x, y)) {
      SaveReplay();
    } else if (card && HitTest(&Board.left, x, y)) {
      ShowPlayer(Board.player - 1);
    } else if (card && HitTest(&Board.right, x, y)) {
      ShowPlayer(Board.player + 1);
    }
    Unpress();
  }
}

void ScoreboardFrame() {
  uint16_t* dest = ScreenBackBuffer();
  if (dest == nullptr) return;
  RefreshRound();
  DrawBoard(dest);
  // A still picture: paced like the other screens rather than presented
  // as fast as the loop turns.
  PresentPaced();
  ce::SHFullScreen(App.mainWindow, kHideShellBars);
}
