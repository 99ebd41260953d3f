// The golf screen's stylus input: the menu, the prompts, the control
// panel's buttons, the swing and the aim. Presses show a button pressed;
// its action runs on the release over it.
#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/hole/route.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_input.h"
#include "game/golf/swing/aim.h"
#include "game/golf/swing/default_aim.h"
#include "game/render/math/view_state.h"
#include "game/screens/golf/golf_layout.h"
#include "game/screens/golf/golf_playback.h"
#include "game/screens/golf/golf_prompt.h"
#include "game/screens/golf/golf_round_hooks.h"
#include "game/screens/golf/golf_screen.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/menu/game_menu.h"
#include "game/screens/options/game_options.h"
#include "platform/ce/clock.h"
#include "platform/ce/window/window.h"

namespace {

constexpr int kTickChannel = 0;

// Left and top inclusive, right and bottom exclusive, the same as HitTest.
bool In(int x, int y, const HitRect& r) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Any player kind other than kKindComputer counts as a human.
bool HumanAiming() {
  const RoundState& r = Golf.round;
  if (r.game.currentPlayer < 0 || r.game.roundOver || r.game.shot != ShotState::Aiming) return false;
  return (r.game.players[r.game.currentPlayer].flags & kPlayerKindMask) != kKindComputer;
}

bool OnGreen() { return Golf.round.ball.lie == kLieGreen; }

// The buttons that take input now, in hit order.
int ActiveButtons(SpriteButton** out) {
  // The message button is active whenever no shot is in flight. Panel buttons are active only
  // while the panel is open and a human is aiming, either the club and spin set or the aim set,
  // with one grid toggle on the green. The list passed in must hold 3 plus kClubGroups plus
  // kSpinChoices entries.
  GolfButtons& b = Golf.buttons;
  int n = 0;
  if (Golf.round.game.shot != ShotState::Flight) out[n++] = &b.message;
  if (!Golf.panel.open || !HumanAiming()) return n;
  if (Golf.panel.clubsShown) {
    out[n++] = &b.clubLeft;
    out[n++] = &b.clubRight;
    for (auto& g : b.clubGroup) out[n++] = &g;
    for (auto& s : b.spin) out[n++] = &s;
  } else {
    out[n++] = &b.hole;
    out[n++] = &b.turnLeft;
    out[n++] = &b.turnRight;
    if (OnGreen()) out[n++] = Golf.panel.grid ? &b.gridOff : &b.gridOn;
  }
  return n;
}

// The first active button in ActiveButtons order that contains the point wins.
SpriteButton* ButtonAt(int x, int y) {
  SpriteButton* list[24];
  const int n = ActiveButtons(list);
  for (int i = 0; i < n; ++i)
    if (HitTest(list[i], x, y)) return list[i];
  return nullptr;
}

// Clearing viewValid makes the view be rebuilt for the new aim.
void TurnAimBy(int angle) {
  RoundState& r = Golf.round;
  r.hole->aim = TurnAim(r.ball.position, r.hole->aim, angle);
  Golf.viewValid = false;
}

void ReleaseOn(SpriteButton* b) {
  GolfButtons& bt = Golf.buttons;
  GolfPanel& panel = Golf.panel;
  RoundState& r = Golf.round;
  if (b == &bt.message) {
    panel.open = !panel.open;
    // Closing the panel also disarms a swing that was armed through it.
    if (!panel.open) r.swingArmed = false;
    return;
  }
  if (b == &bt.clubLeft || b == &bt.clubRight) {
    // Each group has its own top index: 4, 8, 0, and 2 for any other group. The index is clamped,
    // so group 1 at 8 stays at 8 when right is pressed. groupIndex remembers the choice for each
    // group.
    const int range = r.clubGroup == 0 ? 4 : r.clubGroup == 1 ? 8 : r.clubGroup == 2 ? 0 : 2;
    int& index = r.groupIndex[r.clubGroup];
    index += b == &bt.clubLeft ? -1 : 1;
    index = index < 0 ? 0 : index > range ? range : index;
    SelectClub(ClubOfGroup(r.clubGroup, index));
    return;
  }
  // While its list is closed, only button 0 responds, and it opens the list, sets group 0 and
  // closes the spin list. While the list is open, any button picks its group and that group's
  // remembered club.
  for (int k = 0; k < kClubGroups; ++k) {
    if (b != &bt.clubGroup[k]) continue;
    if (panel.groupListOpen) {
      r.clubGroup = k;
      panel.groupListOpen = false;
      SelectClub(ClubOfGroup(k, r.groupIndex[k]));
    } else if (k == 0) {
      r.clubGroup = 0;
      panel.groupListOpen = true;
      panel.spinListOpen = false;
    }
    return;
  }
  // The spin buttons follow the same open-then-choose pattern, and opening this list closes the
  // club-group list.
  for (int k = 0; k < kSpinChoices; ++k) {
    if (b != &bt.spin[k]) continue;
    if (panel.spinListOpen) {
      r.spin = k;
      panel.spinListOpen = false;
    } else if (k == 0) {
      r.spin = 0;
      panel.spinListOpen = true;
      panel.groupListOpen = false;
    }
    return;
  }
  if (b == &bt.hole) {
    const PlayerRecord& p = r.game.players[r.game.currentPlayer];
    // Club and aim are reset from the hole, the ball and the current player's powerFactor.
    SelectClub(DefaultClubAndAim(r.hole, &r.ball, p.powerFactor));
    return;
  }
  // The two turn buttons pass fixed values, 8 and 1432, to TurnAim.
  if (b == &bt.turnLeft) TurnAimBy(8);
  if (b == &bt.turnRight) TurnAimBy(1432);
  if (b == &bt.gridOn || b == &bt.gridOff) {
    panel.grid = !panel.grid;
    Golf.viewValid = false;
  }
}

// A tap on the view or the overview map sets the aim's direction; the club
// keeps its distance.
void AimAt(int x, int y) {
  RoundState& r = Golf.round;
  Vec3 target{};
  // Taps inside the overview map take priority while it is valid. Any other point is cast as a ray
  // through the 3D view.
  if (Golf.mapValid && In(x, y, HitRect{kMapLeft, kMapTop, kMapLeft + kMapWidth, kMapTop + kMapHeight})) {
    target = AimFromMapTap(x, y, kMapLeft, kMapTop, kMapLeft + kMapWidth, kMapTop + kMapHeight, r.hole->terrain.boxMin,
                           r.hole->terrain.boxMax);
  } else {
    Vec3 origin{};
    const Vec3 ray = ScreenRay(Golf.viewport, static_cast<float>(x), static_cast<float>(y), &origin);
    const Camera& c = Golf.viewport.camera;
    // When the ray yields no aim point, the aim stays as it was.
    if (!AimFromRay(origin, ray, r.ball.position, c.target - c.eye, &target)) return;
  }
  if (!std::isfinite(target.x) || !std::isfinite(target.z)) return;
  const PlayerRecord& p = r.game.players[r.game.currentPlayer];
  // Only the direction to the tapped point is used. The aim lands at the club's AimYards distance
  // for this player.
  SetAim(r.hole, PointAtDistance(r.ball.position, target, static_cast<float>(AimYards(r.club, p.powerFactor))));
  Golf.viewValid = false;
}

void HandleMenuAnswer(const MenuAnswer& a) {
  RoundState& r = Golf.round;
  switch (a.request) {
    case MenuRequest::kOutside:
      CloseGameMenu();
      SetPressed(&Golf.buttons.menu, false);
      break;
    case MenuRequest::kAbout:
      Golf.aboutShown = true;
      break;
    case MenuRequest::kPrompt:
      OpenPrompt(static_cast<ShotState>(a.value));
      break;
    case MenuRequest::kView: {
      // Mode 0 and moves with no current player are ignored. Modes up to 3 are also stored as the
      // current player's own camera.
      const int mode = ViewChoiceCameraMode(a.value);
      if (mode != 0 && r.game.currentPlayer >= 0) {
        r.game.cameraMode = static_cast<uint8_t>(mode);
        if (mode <= 3) r.game.players[r.game.currentPlayer].cameraMode = static_cast<uint8_t>(mode);
        Golf.viewValid = false;
      }
      break;
    }
    case MenuRequest::kSwing:
      r.swingScheme = static_cast<uint32_t>(a.value);
      break;
    default:
      break;
  }
  // This runs after every answer, including ones that change nothing.
  SetPlayOut(&r, !PickUpIsOn());  // the options dialog may have been applied (recorded as it reaches the round)
  // Keeps the menu button's picture matching whether the menu is still open.
  if (!GameMenuIsOpen()) SetPressed(&Golf.buttons.menu, false);
}

}  // namespace

// Input is handled in a fixed order, and each stage that takes the event returns: replay, about
// box, prompt, menu button, open menu, failed load, running swing or flight, swing arm, club
// label, armed swing, then buttons and aim. Only left-button down and up events get through.
void GolfInput(StylusPos point, int32_t fromWindow, ce::UINT message) {
  if (!fromWindow || ScreenTable.current != kScreenGolf) return;
  const bool down = message == ce::WM_LBUTTONDOWN;
  if (!down && message != ce::WM_LBUTTONUP) return;
  const int x = point.x, y = point.y;
  RoundState& r = Golf.round;
  const uint32_t now = ce::GetTickCount();

  if (WatchingReplay()) {
    WatchingInput(x, y, down);
    return;
  }
  if (Golf.aboutShown) {
    // Only a press inside the box closes it. Every other event is swallowed while it shows.
    if (down && In(x, y, kAboutBoxArea)) Golf.aboutShown = false;
    return;
  }
  if (Golf.prompt) {
    PromptInput(x, y, down);
    return;
  }
  // The menu button (a press toggles the menu).
  if (HitTest(&Golf.buttons.menu, x, y)) {
    // The menu toggles on the press. The release over the button is swallowed so nothing beneath
    // it acts.
    if (down) {
      PlayScreenSound("tick_8.wav", kTickChannel, false);
      if (GameMenuIsOpen()) {
        CloseGameMenu();
        SetPressed(&Golf.buttons.menu, false);
      } else {
        OpenGameMenu();
        SetPressed(&Golf.buttons.menu, true);
      }
    }
    return;
  }
  if (GameMenuIsOpen()) {
    HandleMenuAnswer(GameMenuInput(x, y, message));
    return;
  }
  // A hole that failed to load waits for the box's answer, not for taps.
  if (r.loadFailed && !r.game.roundOver) return;
  // The meter and the shot take the stylus while they run.
  if (r.game.shot == ShotState::Swinging || r.game.shot == ShotState::Flight) {
    RoundSwingInput(&r, down, now);
    return;
  }
  if (Golf.panel.open && HumanAiming() && In(x, y, kSwingButtonArea)) {
    if (down) {
      PlayScreenSound("tick_8.wav", kTickChannel, false);
      r.swingArmed = !r.swingArmed;
    }
    return;
  }
  // The club label area toggles between the club set and the aim set, except where the message
  // button lies inside it. Either way both drop lists are closed.
  if (Golf.panel.open && HumanAiming() && In(x, y, kClubLabelArea) && !HitTest(&Golf.buttons.message, x, y)) {
    if (down) {
      Golf.panel.clubsShown = !Golf.panel.clubsShown;
      Golf.panel.groupListOpen = Golf.panel.spinListOpen = false;
    }
    return;
  }
  // Once armed, any press outside the areas above starts the swing, and releases do nothing.
  if (r.swingArmed && HumanAiming()) {
    if (down) RoundSwingInput(&r, true, now);
    return;
  }
  if (down) {
    // A press only shows the button pressed and remembers it, and the action waits for the
    // release.
    SpriteButton* b = ButtonAt(x, y);
    if (b != nullptr) {
      PlayScreenSound("tick_8.wav", kTickChannel, false);
      SetPressed(b, true);
      Golf.pressedButton = b;
      return;
    }
    // A press that hits no button aims, but only for a human who is aiming and only above y 295.
    if (HumanAiming() && y < 295) AimAt(x, y);
    return;
  }
  SpriteButton* pressed = Golf.pressedButton;
  // The remembered button is cleared on every release. Its action runs only if the stylus is
  // released still over it, so sliding off cancels.
  Golf.pressedButton = nullptr;
  if (pressed != nullptr) {
    SetPressed(pressed, false);
    if (HitTest(pressed, x, y)) ReleaseOn(pressed);
  }
}
