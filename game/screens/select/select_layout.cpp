// Where the player-selection screen's controls are and which pictures they show.
#include <cstdlib>

#include "game/records/chunk/chunk_file.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/select/select_state.h"

namespace {

constexpr int kHoleColumns[9] = {39, 59, 78, 98, 118, 137, 157, 176, 196};
constexpr int kHoleRows[2] = {220, 255};
// The skill boxes stand in the strip left of the course picture, where they
// meet neither the course chooser nor the hole boxes.
constexpr int kLevelX[kLevelColumns] = {8, 22, 36, 50};
constexpr int kLevelY[kLevelRows] = {78, 106, 134};
constexpr int kRowTop = 52;
// The field over the first player's name, where NameEntry.edit is placed; the
// other rows' fields lie a row step further down each. It starts right of
// the profile arrows (8 and 56, 24 wide) so that a tap meets one or the other.
constexpr SpriteRect kNameField = {84, 76, 184, 92};

const Picture* Pic(const char* name) { return BlockPicture(Select.block, name); }

void Place(SpriteButton* button, int left, int top, const char* normal, const char* pressed) {
  InitSpriteButton(button, left, top, Pic(normal), Pic(pressed));
}

}  // namespace

int NameFieldRow(int x, int y) {
  for (int k = 0; k < Select.setup.count && k < kMaxPlayers; ++k) {
    const int top = kNameField.top + kPlayerRowStep * k;
    if (x >= kNameField.left && x < kNameField.right && y >= top && y < top + (kNameField.bottom - kNameField.top))
      return k;
  }
  return -1;
}

void NameFieldOrigin(int row, int* x, int* y) {
  *x = kNameField.left;
  *y = kNameField.top + kPlayerRowStep * row;
}

void LayOutSelectControls(bool practice) {
  SelectPictures& pic = Select.pic;
  pic.background = BlockRaw(Select.block, "select.raw", &pic.backgroundBytes);
  pic.title = Pic(practice ? "practice.lle" : "nround.lle");
  pic.human[0] = Pic("human1.lle");
  pic.human[1] = Pic("human2.lle");
  pic.computer[0] = Pic("computer1.lle");
  pic.computer[1] = Pic("computer2.lle");
  const char* const badges[4] = {"1.lle", "2.lle", "3.lle", "4.lle"};
  for (int i = 0; i < 4; ++i) pic.badges[i] = Pic(badges[i]);

  Place(&Select.back, 8, 292, "back_n.lle", "back_s.lle");
  Place(&Select.next, 159, 292, "next_n.lle", "next_s.lle");
  Place(&Select.courseLeft, 50, 173, "bleft1.lle", "bleft2.lle");
  Place(&Select.courseRight, 184, 173, "bright1.lle", "bright2.lle");
  for (int i = 0; i < kHoleBoxes; ++i) {
    Place(&Select.holes[i], kHoleColumns[i % 9], kHoleRows[i / 9], "radio_n.lle", "radio_s.lle");
    // Every hole is played in a round; practice starts with none ticked.
    SetPressed(&Select.holes[i], !practice);
  }
  for (int k = 0; k < kMaxPlayers; ++k) {
    const int top = kRowTop + kPlayerRowStep * k;
    Place(&Select.type[k], 20, top, "human1.lle", "human2.lle");
    Place(&Select.remove[k], 148, top, "remove1.lle", "remove2.lle");
    Place(&Select.profileLeft[k], 8, top + 27, "bleft1.lle", "bleft2.lle");
    Place(&Select.profileRight[k], 56, top + 27, "bright1.lle", "bright2.lle");
  }
  Place(&Select.add, 148, kRowTop, "add1.lle", "add2.lle");
  Place(&Select.scoring, 148, 261, "stroke1.lle", "stroke2.lle");
  for (int r = 0; r < kLevelRows; ++r) {
    for (int c = 0; c < kLevelColumns; ++c)
      Place(&Select.levels[r][c], kLevelX[c], kLevelY[r], "level_n.lle", "level_s.lle");
    // Two ticks: the control level of the computers' starting profile.
    Select.computerLevels[r] = kPlayerProfiles[1].controlLevel;
    ShowComputerLevel(r);
  }
  PlaceAddButton();
  RefreshToggles();
}

void PlaceAddButton() {
  MoveSpriteButton(&Select.add, 148, kRowTop + kPlayerRowStep * Select.setup.count);
  Select.add.visible = Select.addAllowed && Select.setup.count < kMaxPlayers;
}

void RefreshToggles() {
  for (int k = 0; k < kMaxPlayers; ++k) {
    const Picture* const* pair = Select.setup.players[k].kind == kPlayerHuman ? Select.pic.human : Select.pic.computer;
    Select.type[k].pictures[0] = pair[0];
    Select.type[k].pictures[1] = pair[1];
    MoveSpriteButton(&Select.type[k], Select.type[k].rect.left, Select.type[k].rect.top);
  }
  const bool match = Select.scoringMode == 1;
  Select.scoring.pictures[0] = Pic(match ? "match1.lle" : "stroke1.lle");
  Select.scoring.pictures[1] = Pic(match ? "match2.lle" : "stroke2.lle");
}

void ShowComputerLevel(int row) {
  for (int c = 0; c < kLevelColumns; ++c)
    SetPressed(&Select.levels[row][c], static_cast<uint32_t>(c) < Select.computerLevels[row]);
}

uint32_t PlayerControlLevel(int k) {
  const SetupPlayer& player = Select.setup.players[k];
  if (player.kind == kPlayerHuman) return kPlayerProfiles[player.profile % kProfileCount].controlLevel;
  int computers = 0;
  for (int i = 0; i < k; ++i)
    if (Select.setup.players[i].kind != kPlayerHuman) ++computers;
  return Select.computerLevels[computers < kLevelRows ? computers : kLevelRows - 1];
}

void LoadCourseDetails() {
  Select.courseHoles = 0;
  Select.courseBroken = false;
  if (Select.courses.count == 0) return;
  // A course without a readable name and picture is shown as broken and
  // offers no holes, so no round is set up on it.
  Select.courseBroken = PreviewCourse(Select.course, &Select.courses) == 0;
  uint32_t bytes = 0;
  uint8_t* pars = Select.courseBroken ? nullptr : ReadChunk(Select.courses.paths[Select.course], kTagPars, &bytes);
  Select.courseHoles = static_cast<int>(bytes / 4 > kHoleBoxes ? kHoleBoxes : bytes / 4);
  std::free(pars);
  if (Select.courseHoles == 0) Select.courseBroken = true;
  // A round plays every hole of the course; holes the course does not have
  // cannot stay ticked.
  for (int i = 0; i < kHoleBoxes; ++i)
    if (i >= Select.courseHoles || !RoundSetupValues.practice) SetPressed(&Select.holes[i], i < Select.courseHoles);
}
