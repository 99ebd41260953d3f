// Drawing the control panel and the swing panel.
#include "game/screens/golf/golf_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/golf/ball/clubs.h"
#include "game/golf/round/match_state.h"
#include "game/golf/swing/default_aim.h"
#include "game/media/picture/picture.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/golf/golf_hud.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/options/game_options.h"

namespace {

// The arc's centre and radius; each arc is drawn as five bands, from radius - 4 to radius + 4 in
// steps of 2.
constexpr int kMeterX = 120, kMeterY = 200, kMeterRadius = 64;

// Indexed by the swing scheme; DrawSwingPanel treats any value of 3 or more as scheme 0.
const char* const kSchemeNames[3] = {"[Easy Swing]", "[2-Tap Swing]", "[Classic Swing]"};
// One row per scheme, up to four lines each; a null ends a row early.
const char* const kHelp[3][4] = {
    {"The first tap starts swing", "Second determines a flying distance", "A spin controls itself", nullptr},
    {"The first tap and hold starts swing", "The moment you take off the hold", "determines a flying distance,",
     "The second tap controls a spin"},
    {"The first tap starts swing", "The second determines a flying distance", "The third controls a spin", nullptr},
};

// Copies a wide string into out, turning anything outside 7-bit ASCII into '?'; it stops at size -
// 1 characters and always ends with a zero, so size must be at least 1.
void Narrow(const ce::WCHAR* w, char* out, int size) {
  int i = 0;
  for (; i + 1 < size && w[i] != 0; ++i) out[i] = w[i] < 128 ? static_cast<char>(w[i]) : '?';
  out[i] = 0;
}

// The meter's position (degrees along its arc) as a screen point.
void ArcPoint(float pos, int radius, int* x, int* y) {
  // pos 90 maps to phi 180 degrees, the point at (56, 200) left of the centre; pos 180 is straight
  // up at (120, 136); pos 270 is on the right. Rising positions therefore run clockwise over the
  // top.
  const float phi = (180.0f - (pos - 90.0f)) * 3.14159265f / 180.0f;
  *x = kMeterX + static_cast<int>(std::lround(std::cos(phi) * static_cast<float>(radius)));
  *y = kMeterY - static_cast<int>(std::lround(std::sin(phi) * static_cast<float>(radius)));
}

void ArcSpan(uint16_t* dest, float from, float to, int radius, uint16_t colour) {
  int px = 0, py = 0;
  ArcPoint(from, radius, &px, &py);
  // Joins points 2 degrees apart with straight chords; a span shorter than 2 degrees draws
  // nothing.
  for (float a = from + 2; a <= to; a += 2) {  // at most 180 steps
    int x = 0, y = 0;
    ArcPoint(a, radius, &x, &y);
    PlotLine(dest, px, py, x, y, colour);
    px = x;
    py = y;
  }
}

// Draws a radial line from the inner to the outer radius, doubled one pixel to the right for
// thickness.
void Tick(uint16_t* dest, float pos, uint16_t colour, int inner, int outer) {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ArcPoint(pos, inner, &x0, &y0);
  ArcPoint(pos, outer, &x1, &y1);
  PlotLine(dest, x0, y0, x1, y1, colour);
  PlotLine(dest, x0 + 1, y0, x1 + 1, y1, colour);
}

void DrawMeter(uint16_t* dest, const SwingMeter& m) {
  // A fullPower of zero or less counts as 270, the right end of the arc; the background runs from
  // 45 up to it.
  const float full = m.fullPower > 0 ? m.fullPower : 270;
  for (int r = kMeterRadius - 4; r <= kMeterRadius + 4; r += 2) ArcSpan(dest, 45, full, r, 0x8410);
  // The accuracy windows around the dead-on mark (x = zero line).
  const float target = 90 + 45 - 8;
  const float inner = m.innerWindow, outer = m.outerWindow;
  for (int r = kMeterRadius - 4; r <= kMeterRadius + 4; r += 2) {
    // The wide window (inner plus outer on each side) is drawn first and the narrow one over it,
    // so only the margins keep the first colour. Example: inner 5 and outer 10 give 112 to 142,
    // with 122 to 132 drawn over.
    ArcSpan(dest, target - inner - outer, target + inner + outer, r, 0xFFE0);
    ArcSpan(dest, target - inner, target + inner, r, 0x07E0);
  }
  Tick(dest, target, 0xFFFF, kMeterRadius - 8, kMeterRadius + 8);
  Tick(dest, full, 0xF800, kMeterRadius - 8, kMeterRadius + 8);
  // The power mark is shown only in the phases after it has been set.
  if (m.phase == kPhaseRisingMarked || m.phase == kPhaseFallingMarked || m.phase == kPhaseDone)
    Tick(dest, m.powerMark, 0x001F, kMeterRadius - 12, kMeterRadius + 12);
  // The moving needle runs from radius 10 outward, past the arc.
  Tick(dest, m.pos, 0xF800, 10, kMeterRadius + 10);
}

}  // namespace

// The message button is hidden during a ball's flight and the menu is always drawn; the rest needs
// an open panel, a current player and a loaded hole.
void DrawControlPanel(uint16_t* dest) {
  const RoundState& r = Golf.round;
  const GameState& g = r.game;
  const GolfButtons& b = Golf.buttons;
  if (g.shot != ShotState::Flight) DrawSpriteButton(&b.message, dest);
  DrawSpriteButton(&b.menu, dest);
  if (!Golf.panel.open || g.currentPlayer < 0 || r.loadFailed) return;
  const PlayerRecord& p = g.players[g.currentPlayer];
  // The info bar comes from its picture, else its raw form, else a plain box.
  if (Golf.pic.infobar != nullptr)
    DrawPicture(dest, 10, 295, Golf.pic.infobar);
  else if (Golf.pic.infobarRaw != nullptr)
    DrawRawAt(dest, 10, 295, Golf.pic.infobarRaw, Golf.pic.infobarRawBytes);
  else
    FillBox(dest, 10, 295, 190, 320, 0x2104);
  if (Golf.pic.swbutton != nullptr) DrawPicture(dest, 164, 297, Golf.pic.swbutton);
  if (r.swingArmed) FrameBox(dest, 162, 295, 188, 320, 0xF800);
  char text[64];
  const int toCup = static_cast<int>(DistanceToCup(Golf.hole, r.ball.position));
  std::snprintf(text, sizeof text, " %d", toCup);
  int end = Text(dest, 37, 295, 0xFF00, text);
  // The par is indexed by g.hole - 1, so hole numbers count from 1.
  std::snprintf(text, sizeof text, " / %dy,  Par %d", static_cast<int>(HoleLength(Golf.hole)), g.par[g.hole - 1]);
  Text(dest, end, 295, 0xFFFF, text);
  // Match play shows how the match stands for the player instead.
  if (g.scoringMode == kMatchPlay)
    MatchStanding(RoundMatch(g), g.currentPlayer, text, sizeof text);
  else
    FormatAgainstPar(ScoreAgainstPar(p), text, sizeof text);
  end = Text(dest, 39, 306, 0xFFFF, text);
  std::snprintf(text, sizeof text, "Shot %d", p.strokes + 1);
  // The shot count starts at x 70, or 4 pixels past the score text when that runs further right.
  end = Text(dest, std::max(70, end + 4), 306, 0xFF00, text);
  Narrow(p.name, text, sizeof text);
  Text(dest, end + 5, 306, 0x07E0, text);
  CompactClubLabel(r.club, text, sizeof text);
  Text(dest, 13, 295, 0x07E0, text);
  std::snprintf(text, sizeof text, "%d", AimYards(r.club, p.powerFactor));
  Text(dest, 13, 306, 0xFFFF, text);

  // The buttons below are only for a person who is aiming with the swing not yet armed.
  if ((p.flags & kPlayerKindMask) == kKindComputer || g.shot != ShotState::Aiming || r.swingArmed) return;
  if (Golf.panel.clubsShown) {
    DrawSpriteButton(&b.clubLeft, dest);
    DrawSpriteButton(&b.clubRight, dest);
    for (int k = 0; k < kClubGroups; ++k)
      if (Golf.panel.groupListOpen || k == 0) DrawSpriteButton(&b.clubGroup[k], dest);
    for (int k = 0; k < kSpinChoices; ++k)
      if (Golf.panel.spinListOpen || k == 0) DrawSpriteButton(&b.spin[k], dest);
    std::snprintf(text, sizeof text, "%d SHOTS", p.strokes);
    Text(dest, 130, 205, 0xFFFF, text);
    // The prefix follows the group but the number follows the club: clubs 0 to 4 show 1 to 5,
    // clubs 5 to 13 show 1 to 9, so club 7 in group 1 reads "I 3". Only groups 0 and 1 show it.
    std::snprintf(text, sizeof text,
                  r.clubGroup == 0   ? "W %d"
                  : r.clubGroup == 1 ? "I %d"
                                     : "%d",
                  r.club <= 4    ? r.club + 1
                  : r.club <= 13 ? r.club - 4
                                 : r.club);
    if (r.clubGroup <= 1) Text(dest, 45, 205, 0xFFFF, text);
  } else {
    DrawSpriteButton(&b.hole, dest);
    DrawSpriteButton(&b.turnLeft, dest);
    DrawSpriteButton(&b.turnRight, dest);
    // Only one grid button shows, the one that toggles the grid's current setting.
    if (r.ball.lie == 1) DrawSpriteButton(Golf.panel.grid ? &b.gridOff : &b.gridOn, dest);
  }
}

// Shows while swinging, or while the swing is armed during aiming; armed, it gives the scheme help
// and distances, and swinging, the meter.
void DrawSwingPanel(uint16_t* dest) {
  const RoundState& r = Golf.round;
  const GameState& g = r.game;
  if (g.currentPlayer < 0) return;
  const bool swinging = g.shot == ShotState::Swinging;
  if (!swinging && !(r.swingArmed && g.shot == ShotState::Aiming)) return;
  const PlayerRecord& p = g.players[g.currentPlayer];
  ShadeBox(dest, 20, 120, 220, 236);
  char text[64];
  const uint32_t scheme = r.swingScheme < 3 ? r.swingScheme : 0;
  TextCentred(dest, 120, 124, 0xFFE0, kSchemeNames[scheme]);
  if (!swinging) {
    if (!SwingHelpIsOff())
      for (int i = 0; i < 4 && kHelp[scheme][i] != nullptr; ++i)
        TextCentred(dest, 120, 140 + 12 * i, 0xFFFF, kHelp[scheme][i]);
    std::snprintf(text, sizeof text, "%3dy to holecup", static_cast<int>(DistanceToCup(Golf.hole, r.ball.position)));
    TextCentred(dest, 120, 194, 0x07E0, text);
    const int reach = AimYards(r.club, p.powerFactor);
    // A putt within 18 of the cup shows half the reach: a reach of 40 shows 20.
    const bool shortPutt = r.club == kPutter && DistanceToCup(Golf.hole, r.ball.position) <= 18.0f;
    // Other clubs show both: a reach of 230 reads "230  (half 115)".
    if (r.club != kPutter)
      std::snprintf(text, sizeof text, "%d  (half %d)", reach, reach / 2);
    else if (shortPutt)
      std::snprintf(text, sizeof text, "%d", reach / 2);
    else
      std::snprintf(text, sizeof text, "%d", reach);
    TextCentred(dest, 120, 208, 0xFFFF, text);
    return;
  }
  DrawMeter(dest, r.meter);
}
