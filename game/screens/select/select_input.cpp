// The player-selection screen's stylus handling: a press shows the pressed
// look of the control under the stylus, the release acts.
#include <cstdio>

#include "game/media/font/bitmap_font.h"
#include "game/records/courses/course_identity.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/select/select_screen.h"
#include "game/screens/select/select_state.h"
#include "game/services/keys.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace {

bool Sliding() { return Select.slideForward || Select.slideBack; }
bool Practice() { return RoundSetupValues.practice != 0; }

bool Hit(const SpriteButton& b, StylusPos p) { return b.visible && HitTest(&b, p.x, p.y); }

// The player-row control under the point: its row, or -1.
int RowHit(const SpriteButton (&row)[kMaxPlayers], StylusPos p, int firstRow) {
  for (int k = firstRow; k < Select.setup.count && k < kMaxPlayers; ++k)
    if (Hit(row[k], p)) return k;
  return -1;
}

// Every control that shows a pressed look while the stylus is down on it.
template <typename Visit>
void ForEachPressable(Visit visit) {
  visit(Select.back);
  visit(Select.next);
  if (Select.page == 0) {
    visit(Select.courseLeft);
    visit(Select.courseRight);
    return;
  }
  for (int k = 0; k < Select.setup.count; ++k) {
    visit(Select.profileLeft[k]);
    visit(Select.profileRight[k]);
  }
  if (!Practice()) {
    for (int k = 0; k < Select.setup.count; ++k) visit(Select.type[k]);
    for (int k = 1; k < Select.setup.count; ++k) visit(Select.remove[k]);
    if (Select.add.visible) visit(Select.add);
  }
  visit(Select.scoring);
}

void ClearPressedLooks() {
  ForEachPressable([](SpriteButton& b) { SetPressed(&b, false); });
}

void Press(StylusPos p) {
  ForEachPressable([&](SpriteButton& b) {
    if (Hit(b, p)) TogglePressed(&b);
  });
  if (Select.page == 0 && Practice())
    for (int i = 0; i < Select.courseHoles; ++i)
      if (Hit(Select.holes[i], p)) TogglePressed(&Select.holes[i]);
}

void ChangeCourse(int step) {
  const int count = Select.courses.count;
  if (count == 0) return;
  Select.course = (Select.course + step + count) % count;
  LoadCourseDetails();
}

// Next on page one: the hole list of the round, then on to page two.
void NextFromCourse() {
  PlayScreenSound("tick_8.wav", 0, false);
  // Without a readable course there is nothing to play: page one stays.
  if (Select.courses.count == 0 || Select.courseBroken || Select.courseHoles == 0) return;
  RoundSetup& round = RoundSetupValues;
  round.holeCount = 0;
  for (int i = 0; i < Select.courseHoles; ++i)
    if (!Practice() || Select.holes[i].pressed) round.holes[round.holeCount++] = static_cast<uint8_t>(i + 1);
  if (Practice() && round.holeCount == 0) return;
  ce::StrCopyW(round.coursePath, kCoursePathChars, Select.courses.paths[Select.course]);
  Select.slideForward = true;
  Select.speed = kSlideStartSpeed;
  Select.offset = 0.0f;
}

// Next on page two: the round starts on the golf screen.
void StartRound() {
  RoundSetup& round = RoundSetupValues;
  if (Select.scoringMode == kMatchPlay && Select.setup.count < 2) return;
  // The records keep scores by name: a round of two players of one name
  // would lose one player's holes. The typed names stay for a change.
  const int repeated = RepeatedNameRow(&Select.setup);
  if (repeated >= 0) {
    char name[kPlayerNameChars * 2];
    NarrowFormat(Select.setup.players[repeated].name, name, sizeof name);
    std::snprintf(Select.notice, sizeof Select.notice, "Two players named \"%s\"", name);
    ce::Trace("round not started: two players named \"%s\"", ce::WideToUtf8(Select.setup.players[repeated].name).c_str());
    PlayScreenSound("tick_8.wav", 0, false);
    return;
  }
  PlayScreenSound("full_8.wav", 0, false);
  round.scoringMode = Select.scoringMode;
  round.startHole = Practice() && round.holeCount > 0 ? round.holes[0] : 1;
  ApplyGameSetup(&Select.setup);
  ApplyComputerLevels(Select.computerLevels, kLevelRows);
  if (round.coursePath[0] != 0 && !LoadCourseIdentity(round.coursePath))
    ce::Trace("course identity of the chosen course could not be read");
  ce::Trace("round set up: practice %u, holes %u, start hole %u, scoring %u, players %u", round.practice,
            round.holeCount, round.startHole, round.scoringMode, round.playerCount);
  for (uint32_t i = 0; i < round.playerCount; ++i)
    ce::Trace("round player %u \"%s\" %s profile %u control %u", i, ce::WideToUtf8(round.players[i].name).c_str(),
              round.players[i].kind == kPlayerHuman ? "human" : "computer",
              static_cast<unsigned>(round.players[i].profile - kPlayerProfiles), round.players[i].controlLevel);
  SwitchScreen(kScreenGolf, kSwitchPlain);
}

void CycleProfile(int row, int step) {
  uint32_t& profile = Select.setup.players[row].profile;
  profile = static_cast<uint32_t>((static_cast<int>(profile) + step + Select.profileChoices) % Select.profileChoices);
}

// A tap on a skill box sets that row's level to the box's column.
bool TapComputerLevel(StylusPos p) {
  if (Practice()) return false;
  for (int r = 0; r < kLevelRows; ++r)
    for (int c = 0; c < kLevelColumns; ++c)
      if (Hit(Select.levels[r][c], p)) {
        Select.computerLevels[r] = static_cast<uint32_t>(c + 1);
        ShowComputerLevel(r);
        return true;
      }
  return false;
}

void ReleaseOnPageOne(StylusPos p) {
  if (TapComputerLevel(p)) {
    return;
  } else if (Hit(Select.courseLeft, p)) {
    ChangeCourse(-1);
  } else if (Hit(Select.courseRight, p)) {
    ChangeCourse(1);
  } else if (Hit(Select.next, p)) {
    NextFromCourse();
  }
}

void ReleaseOnPageTwo(StylusPos p) {
  const bool round = !Practice();
  int row = -1;
  Select.notice[0] = 0;
  if (Hit(Select.scoring, p)) {
    Select.scoringMode = Select.scoringMode == kMatchPlay ? kStrokePlay : kMatchPlay;
    RefreshToggles();
  } else if (round && Hit(Select.add, p)) {
    AddPlayer(&Select.setup);
    PlaceAddButton();
    RefreshToggles();
  } else if (round && (row = RowHit(Select.remove, p, 1)) >= 0) {
    RemovePlayer(&Select.setup, row);
    PlaceAddButton();
    RefreshToggles();
  } else if ((row = RowHit(Select.profileLeft, p, 0)) >= 0) {
    CycleProfile(row, -1);
  } else if ((row = RowHit(Select.profileRight, p, 0)) >= 0) {
    CycleProfile(row, 1);
  } else if ((row = NameFieldRow(p.x, p.y)) >= 0) {
    Select.nameEntryRequested = true;
    Select.nameEntryRow = row;
  } else if (round && (row = RowHit(Select.type, p, 0)) >= 0) {
    uint32_t& kind = Select.setup.players[row].kind;
    kind = kind == kPlayerHuman ? kPlayerComputer : kPlayerHuman;
    // A default name follows the new kind ("Computer2" becomes "Human2").
    RenamePlayers(&Select.setup);
    RefreshToggles();
  } else if (Hit(Select.next, p)) {
    StartRound();
  }
}

void Release(StylusPos p) {
  if (Hit(Select.back, p)) {
    PlayScreenSound("tick_8.wav", 0, false);
    if (Select.page == 1) {
      Select.slideBack = true;
    } else {
      SwitchScreen(kScreenTitle, kSwitchPlain);
      return;
    }
  } else if (Select.page == 0) {
    ReleaseOnPageOne(p);
  } else {
    ReleaseOnPageTwo(p);
  }
  if (ScreenTable.current != kScreenPlayerSelect) return;
  UserInput.stylus = {0, 0};
  ClearPressedLooks();
}

}  // namespace

void SelectInput(StylusPos point, int32_t, ce::UINT message) {
  PollKeys();
  // The controls are not shown while the pages slide.
  if (Sliding()) return;
  if (message == ce::WM_LBUTTONDOWN)
    Press(point);
  else if (message == ce::WM_LBUTTONUP)
    Release(point);
}
