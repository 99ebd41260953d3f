// The player-selection screen's state, shared by its files: pictures, the
// controls of both pages, the slide between the pages, the courses and the
// players being set up.
#pragma once

#include "game/records/courses/course_catalogue.h"
#include "game/records/setup/game_setup.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/controls/sprite_button.h"

inline constexpr int kHoleBoxes = 18;
inline constexpr int kLevelRows = 3;
inline constexpr int kLevelColumns = 4;
inline constexpr float kSlideStartSpeed = 23.5f;
inline constexpr int kPlayerRowStep = 45;

struct SelectPictures {
  const uint8_t* background;  // 480 x 320: page one, then page two
  size_t backgroundBytes;
  const Picture* title;
  const Picture *human[2], *computer[2];
  const Picture* badges[4];  // "1.lle".."4.lle": the chosen profile's number
};

struct SelectState {
  ScreenBlock block;
  SelectPictures pic;
  int page;
  float offset;
  float speed;
  bool slideForward, slideBack;

  CourseCatalogue courses;
  int course;
  int courseHoles;    // holes of the current course (live hole boxes)
  bool courseBroken;  // its name or picture cannot be read: no round on it

  GameSetup setup;
  uint32_t scoringMode;
  bool addAllowed;
  int profileChoices;
  // Why the round did not start (two players of one name); shown on page
  // two until the next tap there.
  char notice[64];
  bool nameEntryRequested;
  bool nameEntryOpen;
  int nameEntryRow;

  SpriteButton back, next;
  SpriteButton courseLeft, courseRight;
  SpriteButton holes[kHoleBoxes];
  SpriteButton type[kMaxPlayers];  // pictures follow the player's kind
  SpriteButton remove[kMaxPlayers];
  SpriteButton profileLeft[kMaxPlayers], profileRight[kMaxPlayers];
  SpriteButton add;
  SpriteButton scoring;  // pictures follow the scoring mode
  // Computer skill: row r is the control level (1-4 ticks) of the r-th
  // computer player; a fourth computer takes the last row's.
  SpriteButton levels[kLevelRows][kLevelColumns];
  uint32_t computerLevels[kLevelRows];
};

// A screen's operations take no argument: the table calls them bare.
extern SelectState Select;

// Finds the pictures and lays the controls out as on a fresh screen.
void LayOutSelectControls(bool practice);
// Puts the add button below the last player row, shown while allowed.
void PlaceAddButton();
// The type toggles and the scoring toggle show the players' kinds and the mode.
void RefreshToggles();
// The row whose name field (where the player's name is written) holds the
// point, or -1. NameEntry.edit is placed over that field while the name is typed.
int NameFieldRow(int x, int y);
void NameFieldOrigin(int row, int* x, int* y);

// The row's level boxes show its level as ticks from the left.
void ShowComputerLevel(int row);
// The control level player k takes into the round: a human's from the
// profile, a computer's from its skill row.
uint32_t PlayerControlLevel(int k);

// Reads the current course's preview and hole count.
void LoadCourseDetails();

void DrawSelectFrame(uint16_t* dest);
