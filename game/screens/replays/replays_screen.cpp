// The list of kept replays.
#include "game/screens/replays/replays_screen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/records/replay/replay_shelf.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_playback.h"
#include "game/services/pacing.h"
#include "platform/ce/trace.h"

namespace {

constexpr int kRowsPerPage = 9;
constexpr int kListTop = 30, kRowHeight = 28;
constexpr int kNextLeft = 80, kNextTop = 290, kNextRight = 160, kNextBottom = 312;
constexpr int kCrossLeft = 218, kCrossTop = 2, kCrossRight = 238, kCrossBottom = 22;
constexpr uint16_t kBackground = 0x0320;
constexpr uint16_t kRowShade = 0x0200;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;

struct ReplaysState {
  std::vector<KeptReplay> kept;
  int page;
  int pressedRow;  // -1 none
  std::string status;
};

ReplaysState List;

int Pages() { return List.kept.empty() ? 1 : (static_cast<int>(List.kept.size()) + kRowsPerPage - 1) / kRowsPerPage; }

bool In(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// The kept replay under (x, y), or -1.
int RowAt(int x, int y) {
  if (x < 0 || x >= 240 || y < kListTop || y >= kListTop + kRowsPerPage * kRowHeight) return -1;
  const int index = List.page * kRowsPerPage + (y - kListTop) / kRowHeight;
  return index < static_cast<int>(List.kept.size()) ? index : -1;
}

std::string Players(const ReplayFile& f) {
  std::string text;
  for (const ReplayPlayer& p : f.players) {
    if (!text.empty()) text += ", ";
    text += p.name + " " + std::to_string(p.total);
  }
  return text;
}

void Choose(int index) {
  const KeptReplay& k = List.kept[static_cast<size_t>(index)];
  ReplayFile file;
  const ReplayError error = ReadReplayFile(ReplayPath(k.name), &file);
  if (error != kReplayOk) {
    List.status = ReplayErrorText(error);
    ce::Trace("replay refused: %s", List.status.c_str());
    return;
  }
  WatchReplay(file);
  SwitchScreen(kScreenGolf, kSwitchPlain);
}

void Draw(uint16_t* dest) {
  FillBox(dest, 0, 0, 240, 320, kBackground);
  Text(dest, 6, 6, kYellow, "Replays");
  DrawCross(dest, kCrossLeft, kCrossTop, kCrossRight, kCrossBottom);
  if (List.kept.empty()) {
    TextCentred(dest, 120, 120, kWhite, "No replays kept yet.");
    TextCentred(dest, 120, 140, kWhite, "\"Save Replay\" on the scoreboard");
    TextCentred(dest, 120, 156, kWhite, "keeps the round just played.");
  }
  for (int row = 0; row < kRowsPerPage; ++row) {
    const int index = List.page * kRowsPerPage + row;
    if (index >= static_cast<int>(List.kept.size())) break;
    const ReplayFile& f = List.kept[static_cast<size_t>(index)].file;
    const int top = kListTop + row * kRowHeight;
    if (row % 2 == 0 || index == List.pressedRow)
      FillBox(dest, 0, top, 240, top + kRowHeight, index == List.pressedRow ? 0x0440 : kRowShade);
    char date[48];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u %02u:%02u", f.date.year, f.date.month, f.date.day, f.date.hour,
                  f.date.minute);
    Text(dest, 4, top + 2, kWhite, f.courseLong.c_str());
    Text(dest, 240 - 4 - TextWidth(date), top + 2, kWhite, date);
    Text(dest, 4, top + 14, kYellow, Players(f).c_str());
  }
  if (Pages() > 1) {
    FrameBox(dest, kNextLeft, kNextTop, kNextRight, kNextBottom, kWhite);
    char page[40];
    std::snprintf(page, sizeof page, "Page %d of %d", List.page + 1, Pages());
    TextCentred(dest, 120, kNextTop + 5, kWhite, page);
  }
  if (!List.status.empty()) TextCentred(dest, 120, 314 - 12, kRed, List.status.c_str());
}

}  // namespace

void ReplaysEnter() {
  List = ReplaysState{};
  List.pressedRow = -1;
  List.kept = ListKeptReplays();
  ce::Trace("replays shown: %zu kept", List.kept.size());
}

void ReplaysLeave() { List = ReplaysState{}; }

void ReplaysInput(StylusPos point, int32_t, ce::UINT message) {
  const int x = point.x, y = point.y;
  if (message == ce::WM_LBUTTONDOWN) {
    List.pressedRow = RowAt(x, y);
    return;
  }
  if (message != ce::WM_LBUTTONUP) return;
  const int pressed = List.pressedRow;
  List.pressedRow = -1;
  if (In(x, y, kCrossLeft, kCrossTop, kCrossRight, kCrossBottom)) {
    SwitchScreen(kScreenTitle, kSwitchPlain);
  } else if (Pages() > 1 && In(x, y, kNextLeft, kNextTop, kNextRight, kNextBottom)) {
    List.page = (List.page + 1) % Pages();
  } else if (pressed >= 0 && RowAt(x, y) == pressed) {
    Choose(pressed);
  }
}

void ReplaysFrame() {
  if (ScreenTable.current != kScreenReplays) return;
  uint16_t* dest = ScreenBackBuffer();
  if (dest == nullptr) return;
  Draw(dest);
  PresentPaced();
}
