// The control panel's buttons, placed when the screen loads, and the club
// groups they choose from.
#include "game/screens/golf/golf_layout.h"
#include "game/golf/ball/clubs.h"
#include "game/golf/swing/default_aim.h"
#include "game/screens/golf/golf_state.h"

namespace {

// Loads the normal and pressed pictures from Golf.block into the button with its corner at (left,
// top); every control panel button is placed through here.
void Place(SpriteButton* b, int left, int top, const char* normal, const char* pressed) {
  InitSpriteButton(b, left, top, BlockPicture(Golf.block, normal), BlockPicture(Golf.block, pressed));
  // A button whose pictures are missing keeps a usable size.
  if (b->pictures[0] == nullptr) {
    // Example: a button placed at (0, 202) with no normal picture gets the hit area {0, 202, 40,
    // 224}.
    b->rect = {left, top, left + 40, top + 22};
  }
  // The button is made visible even with the fallback size; whether it is drawn is decided in
  // DrawControlPanel.
  b->visible = 1;
}

// Indexed by lie number with kLiePictures entries; a null name leaves that lie with no picture,
// and two lies share the same fairway file.
const char* const kLieNames[kLiePictures] = {
    nullptr,
    "lie_green.lle",
    "lie_fairway.lle",
    "lie_bunker-1.lle",
    "lie_bunker-2.lle",
    "lie_bunker-3.lle",
    "lie_rough-1.lle",
    "lie_rough-2.lle",
    "lie_rough-3.lle",
    "lie_wild-1.lle",
    "lie_wild-2.lle",
    "lie_wild-3.lle",
    "lie_forest.lle",
    "lie_fairway.lle",
    "lie_bridge.lle",
    "lie_gr.lle",
    nullptr,
    nullptr,
    nullptr,
    "lie_tee.lle",
    nullptr,
};

}  // namespace

void LayOutGolfControls() {
  GolfButtons& b = Golf.buttons;
  // Resetting the whole button set first means nothing placed by an earlier load survives this
  // one.
  b = GolfButtons{};
  Place(&b.menu, 190, 296, "menu1.lle", "menu2.lle");
  // The menu's hit area is set to a fixed 50 x 24 box after Place, whatever size its pictures gave
  // it.
  b.menu.rect = {190, 296, 240, 320};
  Place(&b.message, 0, 295, "mbutton1.lle", "mbutton2.lle");
  Place(&b.clubLeft, 0, 202, "c_left1.lle", "c_left2.lle");
  Place(&b.clubRight, 21, 202, "c_right1.lle", "c_right2.lle");
  static const char* const kClub[kClubGroups][2] = {{"club1_n.lle", "club1_s.lle"},
                                                    {"club2_n.lle", "club2_s.lle"},
                                                    {"club3_n.lle", "club3_s.lle"},
                                                    {"club4_n.lle", "club4_s.lle"}};
  static const char* const kSpin[kSpinChoices][2] = {{"spin_1n.lle", "spin_1s.lle"},
                                                     {"spin_2n.lle", "spin_2s.lle"},
                                                     {"spin_3n.lle", "spin_3s.lle"},
                                                     {"spin_4n.lle", "spin_4s.lle"}};
  // Group and spin buttons sit in rows 43 pixels apart: with four of each, the last ones start at
  // x 129.
  for (int k = 0; k < kClubGroups; ++k) Place(&b.clubGroup[k], 43 * k, 217, kClub[k][0], kClub[k][1]);
  for (int k = 0; k < kSpinChoices; ++k) Place(&b.spin[k], 43 * k, 260, kSpin[k][0], kSpin[k][1]);
  Place(&b.hole, 83, 256, "hole1.lle", "hole2.lle");
  Place(&b.turnLeft, 4, 256, "left_turn1.lle", "left_turn2.lle");
  Place(&b.turnRight, 202, 256, "right_turn1.lle", "right_turn2.lle");
  // The two grid buttons share one spot; DrawControlPanel draws only one of them at a time.
  Place(&b.gridOn, 160, 235, "gridon1.lle", "gridon2.lle");
  Place(&b.gridOff, 160, 235, "gridoff1.lle", "gridoff2.lle");

  GolfPictures& p = Golf.pic;
  // The pictures are reset like the buttons, so any that fail to load stay null and the drawing
  // code falls back.
  p = GolfPictures{};
  p.infobar = BlockPicture(Golf.block, "infobar.lle");
  p.infobarRaw = BlockRaw(Golf.block, "infobar.raw", &p.infobarRawBytes);
  p.swbutton = BlockPicture(Golf.block, "swbutton.lle");
  p.windline = BlockPicture(Golf.block, "windline.lle");
  for (int i = 0; i < kLiePictures; ++i) p.lie[i] = kLieNames[i] ? BlockPicture(Golf.block, kLieNames[i]) : nullptr;
}

// Sums the straight distances between consecutive route points; a route of zero or one point gives
// 0, and points 200 and 150 apart give 350.
float HoleLength(const Hole& h) {
  float total = 0;
  for (size_t i = 1; i < h.route.size(); ++i) total += Distance(h.route[i - 1], h.route[i]);
  return total;
}

// Maps a group and an index within it to a club number, clamping the index: group 0 gives 0 to 4,
// group 1 gives 5 to 13, group 2 always gives kPutter, any other group gives 14 to 16. Example:
// group 1, index 10 clamps to 8, giving club 13.
int ClubOfGroup(int group, int index) {
  switch (group) {
    case 0:
      return index < 0 ? 0 : index > 4 ? 4 : index;
    case 1:
      return 5 + (index < 0 ? 0 : index > 8 ? 8 : index);
    case 2:
      return kPutter;
    default:
      return 14 + (index < 0 ? 0 : index > 2 ? 2 : index);
  }
}

void SelectClub(int club) {
  RoundState& r = Golf.round;
  // With no current player there is no power factor to aim with, so nothing changes.
  if (r.game.currentPlayer < 0) return;
  const PlayerRecord& p = r.game.players[r.game.currentPlayer];
  r.club = club;
  PlaceAimForClub(r.hole, r.ball, club, p.powerFactor);
  r.aimDistance = static_cast<float>(AimYards(club, p.powerFactor));
  // The aim and aimDistance both depend on the club, so the view is marked stale.
  Golf.viewValid = false;
}
