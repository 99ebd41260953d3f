// The list of kept replays.
#include "game/screens/replays/replays_screen.h"

#include <cstdio>
#include <string>
#include <vector>

#include "game/records/replay/replay_shelf.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_playback.h"
#include "game/services/keys.h"
#include "game/services/pacing.h"
#include "platform/ce/trace.h"

namespace {

constexpr int kRowsPerPage = 9;
// Rows start at y 30 and are 28 high, so nine rows end at y 282, above the page box at 290.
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
  int selected;    // the row the keys move and choose; -1 when nothing is kept
  // The error text from the last failed Choose, drawn in red until the screen is left.
  std::string status;
};

ReplaysState List;

// Rounded up, with 1 for an empty list: 10 kept give 2 pages, 9 give 1.
int Pages() { return List.kept.empty() ? 1 : (static_cast<int>(List.kept.size()) + kRowsPerPage - 1) / kRowsPerPage; }

bool In(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}

// The kept replay under (x, y), or -1.
int RowAt(int x, int y) {
  if (x < 0 || x >= 240 || y < kListTop || y >= kListTop + kRowsPerPage * kRowHeight) return -1;
  // On page 1, y 100 gives (100 - 30) / 28 = 2, so index 11; rows past the list's end give -1.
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
  // Read again from its file rather than taken from the kept copy; a refused file leaves the
  // screen as it is, with the reason in the status line.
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
    // Even rows are shaded, and the pressed row gets its own fill whatever its parity.
    if (row % 2 == 0 || index == List.pressedRow)
      FillBox(dest, 0, top, 240, top + kRowHeight, index == List.pressedRow ? 0x0440 : kRowShade);
    if (index == List.selected) FrameBox(dest, 0, top, 240, top + kRowHeight, kYellow);
    char date[48];
    std::snprintf(date, sizeof date, "%04u-%02u-%02u %02u:%02u", f.date.year, f.date.month, f.date.day, f.date.hour,
                  f.date.minute);
    Text(dest, 4, top + 2, kWhite, f.courseLong.c_str());
    // Right-aligned with a 4-pixel margin.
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

void Select(int index) {
  List.selected = index;
  // The page is derived from the index, so moving the selection across a page edge turns the page.
  List.page = index / kRowsPerPage;
  ce::Trace("replays row %d", index);
}

void Back() { SwitchScreen(kScreenTitle, kSwitchPlain); }

// Up and down move the selection (the page follows it), the action key or A
// watches the selected replay, left or B goes back to the title. Choosing
// and going back act on the key's release, as the title's left key does, so
// the release does not reach the next screen.
void FollowKeys() {
  PollKeys();
  const DeviceKeyCodes keys = DeviceKeys();
  auto released = [](uint32_t key) { return KeyState(key) == kKeyReleased; };
  if (released(keys.left) || released(keys.b)) {
    Back();
    return;
  }
  // With nothing kept, only going back is possible. This return also keeps Choose from seeing a
  // selected of -1.
  if (List.kept.empty()) return;
  const int last = static_cast<int>(List.kept.size()) - 1;
  // Clamped at both ends rather than wrapping.
  if (KeyState(keys.down) == kKeyPressed) Select(List.selected < last ? List.selected + 1 : last);
  if (KeyState(keys.up) == kKeyPressed) Select(List.selected > 0 ? List.selected - 1 : 0);
  if (released(keys.start) || released(keys.a)) Choose(List.selected);
}

}  // namespace

void ReplaysEnter() {
  // A fresh state clears the last status and page. pressedRow must then be set to -1, because a
  // zeroed value would mark row 0 as pressed.
  List = ReplaysState{};
  List.pressedRow = -1;
  List.kept = ListKeptReplays();
  List.selected = List.kept.empty() ? -1 : 0;
  // A key still held from the title acts only once it is pressed again here.
  PollKeys();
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
  // Taken before clearing, so the release still knows which row the press began on.
  const int pressed = List.pressedRow;
  List.pressedRow = -1;
  // The cross takes the release first, then the page box, then a row.
  if (In(x, y, kCrossLeft, kCrossTop, kCrossRight, kCrossBottom)) {
    Back();
  } else if (Pages() > 1 && In(x, y, kNextLeft, kNextTop, kNextRight, kNextBottom)) {
    // Cycles through the pages and selects each page's first row: from the last of 2 pages, (1 +
    // 1) % 2 * 9 selects row 0.
    Select(((List.page + 1) % Pages()) * kRowsPerPage);
  } else if (pressed >= 0 && RowAt(x, y) == pressed) {
    Select(pressed);
    Choose(pressed);
  }
}

void ReplaysFrame() {
  if (ScreenTable.current != kScreenReplays) return;
  FollowKeys();
  // Checked again because Back or Choose inside FollowKeys may have switched screens, so nothing
  // is drawn once another screen is current.
  if (ScreenTable.current != kScreenReplays) return;
  uint16_t* dest = ScreenBackBuffer();
  // Without a back buffer the frame is skipped.
  if (dest == nullptr) return;
  Draw(dest);
  PresentPaced();
}
