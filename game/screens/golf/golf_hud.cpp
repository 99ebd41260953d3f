// Head-up display texts and banners.
#include "game/screens/golf/golf_hud.h"

#include <cmath>
#include <cstdio>

#include "game/golf/ball/clubs.h"
#include "game/media/picture/picture.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/golf/golf_view.h"

namespace {

// Characters outside ASCII become '?'. The output holds at most size minus 1 characters and is
// always terminated.
void Narrow(const ce::WCHAR* w, char* out, int size) {
  int i = 0;
  for (; i + 1 < size && w[i] != 0; ++i) out[i] = w[i] < 128 ? static_cast<char>(w[i]) : '?';
  out[i] = 0;
}

// The box is centred at x 120 with 8 pixels of padding on each side. For text 100 wide, w is 116,
// so the box spans x 62 to 178 and y-3 to y+15.
void Banner(uint16_t* dest, int y, uint16_t colour, const char* text) {
  const int w = TextWidth(text) + 16;
  ShadeBox(dest, 120 - w / 2, y - 3, 120 + w / 2, y + 15);
  TextCentred(dest, 120, y, colour, text);
}

}  // namespace

void CompactClubLabel(int club, char* out, int size) { ClubLabel(club, true, out, static_cast<size_t>(size)); }

void DrawHeadUp(uint16_t* dest) {
  const RoundState& r = Golf.round;
  const GameState& g = r.game;
  char text[80];
  if (g.cameraMode == kCameraTop) Text(dest, 4, 0, 0xFFE0, "[Top View]");
  Narrow(g.courseName, text, sizeof text);
  Text(dest, 4, 13, 0x001F, text);
  std::snprintf(text, sizeof text, "Hole #%d", g.hole);
  Text(dest, 4, 24, 0x001F, text);
  if (g.currentPlayer >= 0) {
    Narrow(g.players[g.currentPlayer].name, text, sizeof text);
    Text(dest, 4, 37, 0x0000, text);
  }
  // A failed load shows only its banner and returns, skipping the wind, elevation and shot
  // readouts.
  if (r.loadFailed) {
    std::snprintf(text, sizeof text, "Can't Load Hole [%d]", g.hole);
    Banner(dest, 140, 0xF800, text);
    return;
  }
  // An empty route means no hole data, so nothing below is drawn.
  if (Golf.hole.route.empty()) return;
  const HoleWind& wind = Golf.hole.wind;
  if (wind.strength != 0) {
    std::snprintf(text, sizeof text, "WIND %dm", wind.strength);
    // Right-aligned so the text ends at x 238.
    Text(dest, 238 - TextWidth(text), 48, 0xFFFF, text);
  }
  // Elevation of the cup against the ball.
  const Vec3 cup = CupPosition(Golf.hole);
  // The cast truncates toward zero, so any difference smaller than 1 reads FLAT. For example, -2.7
  // becomes -2 and reads "2y DOWN".
  const int rise = static_cast<int>(cup.y - r.ball.position.y);
  if (rise == 0)
    std::snprintf(text, sizeof text, "FLAT");
  else if (rise < 0)
    std::snprintf(text, sizeof text, "%dy DOWN", -rise);
  else
    std::snprintf(text, sizeof text, "%dy UP", rise);
  Text(dest, 238 - TextWidth(text), 60, 0xFFFF, text);
  int sx = 0, sy = 0;
  // The arrows appear only when projection succeeds and the cup falls left of x 0 or at x 240 or
  // beyond. A cup on screen gets no arrow.
  if (ProjectToScreen(cup.x, cup.y, cup.z, &sx, &sy)) {
    if (sx < 0) Text(dest, 2, 150, 0xFFE0, "HOLE<<");
    if (sx >= 240) Text(dest, 200, 150, 0xFFE0, ">>HOLE");
  }
  if (g.shot == ShotState::Flight && r.launched) {
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(DistanceTravelled(r.ball)));
    // Text returns the x where its text ended, and "yards" is placed 4 pixels after it.
    const int end = Text(dest, 96, 60, 0xFFFF, text);
    Text(dest, end + 4, 60, 0xFFFF, "yards");
  }
  if (g.currentPlayer >= 0 && g.shot != ShotState::Flight) {
    const uint32_t lie = r.ball.lie;
    // A lie value past the picture table shows no picture.
    const Picture* pic = lie < kLiePictures ? Golf.pic.lie[lie] : nullptr;
    if (pic != nullptr) DrawPicture(dest, 192, 198, pic);
  }
}

// Each banner is checked on its own, so several can draw in the same frame. The Message and
// HoleOut banners share y 120.
void DrawBanners(uint16_t* dest) {
  const RoundState& r = Golf.round;
  const GameState& g = r.game;
  char text[80];
  if (r.thinking && g.currentPlayer >= 0) {
    char name[32];
    Narrow(g.players[g.currentPlayer].name, name, sizeof name);
    std::snprintf(text, sizeof text, "\"%s\" Thinking...", name);
    Banner(dest, 100, 0xFFFF, text);
  }
  if (g.shot == ShotState::Message) {
    Narrow(g.message, text, sizeof text);
    Banner(dest, 120, r.hazardShot ? 0xF800 : 0xFFFF, text);
  }
  if (g.shot == ShotState::HoleOut) {
    Narrow(g.holeOutText, text, sizeof text);
    Banner(dest, 120, 0xFFE0, text);
  }
  if (Golf.savedMessageFrames > 0) Banner(dest, 140, 0x07E0, "Game Saved");
}
