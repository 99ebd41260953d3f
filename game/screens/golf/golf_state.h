// The golf screen's state, shared by its files: the round, the hole and its
// textures, the 3D view, the pictures and buttons of the control panel, and
// what the panel shows.
#pragma once

#include <cstdint>
#include <vector>

#include "game/golf/hole/hole.h"
#include "game/golf/replay/replay_recorder.h"
#include "game/golf/round/round_state.h"
#include "game/render/draw/overhead_map.h"
#include "game/render/raster/render_context.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/controls/sprite_button.h"
#include "game/screens/golf/golf_figure.h"
#include "game/world/math/camera.h"
#include "game/world/model/texture_table.h"

inline constexpr int kClubGroups = 4;
inline constexpr int kSpinChoices = 4;
inline constexpr int kLiePictures = 21;

// Overview map rectangle (the hole seen from above, top right).
inline constexpr int kMapLeft = 192, kMapTop = 74, kMapWidth = 44, kMapHeight = 120;

struct GolfPictures {
  const Picture* infobar;  // drawn from a raw picture when there is no .lle
  const uint8_t* infobarRaw;
  size_t infobarRawBytes;
  const Picture* swbutton;
  const Picture* lie[kLiePictures];
  const Picture* windline;
  const Picture* loading;
};

struct GolfButtons {
  SpriteButton menu;
  SpriteButton message;
  SpriteButton clubLeft, clubRight;
  SpriteButton clubGroup[kClubGroups];
  SpriteButton spin[kSpinChoices];
  SpriteButton hole;
  SpriteButton turnLeft, turnRight;
  SpriteButton gridOn, gridOff;
};

// Panel flags.
struct GolfPanel {
  bool open;        // the message button's panel
  bool clubsShown;  // the club-and-spin buttons
  bool groupListOpen;
  bool spinListOpen;
  bool grid;     // the putting grid
  int infoLine;  // rotating line of the swing panel
};

struct GolfScreen {
  bool loaded;
  ScreenBlock block;
  GolfPictures pic;
  GolfButtons buttons;
  GolfPanel panel;
  SpriteButton* pressedButton;  // shown pressed until the release

  TextureTable textures;
  Hole hole;
  RoundState round;
  ReplayRecorder recording;  // the round in play, as "lastround.rpl"

  Viewport viewport;
  RenderContext ctx;
  std::vector<uint16_t> view;  // the course picture of the current camera
  bool viewValid;              // the course picture matches the camera
  int viewMode;                // camera mode the picture was drawn for
  Vec3 viewBall, viewAim;      // what it was drawn for
  uint32_t composed;           // course pictures composed so far
  OverheadMap map;
  bool mapValid;
  Camera nearCup;
  GolferFigure figure;  // the golfer beside the ball

  uint32_t lastStepTick;
  int idleFrames;
  bool aboutShown;
  bool prompt;                  // a " Yes / No " prompt is up
  uint32_t savedMessageFrames;  // "Game Saved"
  bool roundEndShown;
  bool scoreboardDue;  // a hole is over: show the card
  int loadAnswer;      // the load-failure box's answer, acted on after the step that loaded
};

// A screen's operations take no argument: the table calls them bare.
extern GolfScreen Golf;

// The 3D view: viewport, render context and the course picture's buffer.
void SetUpGolfView();
// Lays out the panel's buttons from the block's pictures.
void LayOutGolfControls();
// Hole length: the route's segment lengths added up.
float HoleLength(const Hole& h);
// The club of a group and its index.
int ClubOfGroup(int group, int index);
// Club group picked: the club changes and the aim keeps its line.
void SelectClub(int club);
