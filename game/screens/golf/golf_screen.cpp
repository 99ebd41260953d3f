// The golf screen's enter, leave and frame operations.
#include "game/screens/golf/golf_screen.h"

#include <cstdlib>
#include <cstring>

#include "game/golf/replay/replay_recorder.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/shot_state.h"
#include "game/media/picture/picture.h"
#include "game/records/courses/course_identity.h"
#include "game/records/setup/round_setup.h"
#include "game/render/draw/view_size.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/golf/golf_ambience.h"
#include "game/screens/golf/golf_card.h"
#include "game/screens/golf/golf_playback.h"
#include "game/screens/golf/golf_prompt.h"
#include "game/screens/golf/golf_round_end.h"
#include "game/screens/golf/golf_round_hooks.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/golf/golf_view.h"
#include "game/screens/menu/game_menu.h"
#include "game/services/display.h"
#include "game/services/pacing.h"
#include "platform/ce/clock.h"

// The one instance every golf file shares. GolfEnter resets its per-visit fields on each entry, so
// values from an earlier round never reach a new one.
GolfScreen Golf;

namespace {

// A skipped shot runs without drawing until the ball rests; the physics
// ends every shot far sooner, this only bounds the loop.
constexpr int kSkipStepLimit = 5000;

// Holds the bytes of texture.raw while the screen is loaded. GolfLeave frees it and, in the same
// pass, empties Golf.textures.
ScreenBlock TextureBlock = {};

// Loads its own copy of main.blk only for the loading picture and frees it again. It presents at
// once, so the picture is visible while the rest of GolfEnter loads; with no back buffer it does
// nothing.
void ShowLoading() {
  uint16_t* dest = ScreenBackBuffer();
  if (dest == nullptr) return;
  ScreenBlock loading = {};
  LoadScreenBlock(&loading, "teeline2dat\\main\\main.blk");
  const Picture* pic = BlockPicture(loading, "loading.lle");
  if (pic != nullptr) {
    DrawPicture(dest, 74, 133, pic);
    PresentBackBuffer();
  }
  FreeScreenBlock(&loading);
}

void LoadTextures() {
  LoadScreenBlock(&TextureBlock, "texture.raw");
  // A missing file or a failed read leaves an empty texture table rather than a partly read one.
  if (TextureBlock.data == nullptr || !TextureReadSet(&Golf.textures, TextureBlock.data, TextureBlock.size, true))
    Golf.textures = TextureTable{};
}

}  // namespace

// The view buffer holds one 16-bit pixel per screen pixel and is the render context's normal
// target; DrawCourseView retargets the context only for the duration of a frame's draw.
void SetUpGolfView() {
  Golf.view.assign(static_cast<size_t>(kScreenWidth) * kScreenHeight, 0);
  Golf.viewport = ViewportNew();
  ViewportConfigure(&Golf.viewport, kScreenWidth, kScreenHeight, 1.0f);
  ViewportSetCentre(&Golf.viewport, 0, 0);
  ContextInit(&Golf.ctx, &Golf.textures, &Golf.viewport);
  ContextSetTarget(&Golf.ctx, Golf.view.data(), kScreenWidth, kScreenHeight, 16);
  ContextAllocZBuffer(&Golf.ctx);
  ContextSetMode(&Golf.ctx, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(&Golf.ctx, kSpriteDepth);
}

namespace {

// Counts the leading non-zero pars, so a zero par ends the course. For example, pars 4, 3, 5, 0
// give 3 holes; the count never exceeds kRoundMaxHoles.
int CourseHoles(const uint32_t* pars) {
  int n = 0;
  while (n < kRoundMaxHoles && pars[n] != 0) ++n;
  return n;
}

void StartRound() {
  RoundState& r = Golf.round;
  r.hole = &Golf.hole;
  r.hooks = GolfRoundHooks();
  // Without a swing choice from the menu, the round uses the easy scheme.
  r.swingScheme = MenuChoice.swing >= 0 ? static_cast<uint32_t>(MenuChoice.swing) : kSchemeEasy;
  r.calibratedSpeed = 10587.0f;
  uint8_t pars[kRoundMaxHoles] = {};
  // Each par is capped at 9 and narrowed to a byte, so 12 becomes 9. The hole count is taken from
  // the uncapped pars.
  for (int i = 0; i < kRoundMaxHoles; ++i)
    pars[i] = static_cast<uint8_t>(CurrentCourse.pars[i] > 9 ? 9 : CurrentCourse.pars[i]);
  const int holes = CourseHoles(CurrentCourse.pars);
  SetUpRound(&r, RoundSetupValues, pars, holes);
  bool resumed = false;
  bool midHole = false;
  if (RoundSetupValues.resume) {
    resumed = ResumeRound(&r, &midHole);
    // The resume request is cleared after one attempt, whether or not it succeeded, so the next
    // entry starts a new round.
    RoundSetupValues.resume = 0;
  }
  // After a resume: the saved game's course, which the resume loaded.
  for (int i = 0; i < 63 && CurrentCourse.longName[i] != 0; ++i) r.game.courseName[i] = CurrentCourse.longName[i];
  // A resumed round already has its players and pars from the saved game, so only a new round
  // fills the records' round table.
  if (!resumed) StartRoundRecords(r);
  // Applied after the resume so that the current option, not the saved flags, decides whether a
  // player may pick up.
  ApplyPickUpOption(&r.game);
  // Mid-hole resume replays from the saved shot, a resume from the tee replays the hole again, and
  // anything else records a new round.
  const ReplayStart start = resumed && midHole ? ReplayStart::kResumeHole
                            : resumed          ? ReplayStart::kHoleAgain
                                               : ReplayStart::kNewRound;
  StartRecordedRound(&Golf.recording, &r, start);
}

// Skip mode: the shot runs to its end at once, nothing drawn.
void RunSkippedShot(uint32_t now) {
  RoundState& r = Golf.round;
  // Steps the round with the same tick until the ball leaves flight or skip is turned off. The
  // limit only guards against a loop that never ends.
  for (int i = 0; i < kSkipStepLimit && r.skip && r.game.shot == ShotState::Flight; ++i) RoundStep(&r, now);
}

// The round has finished a hole or ended: the scoreboard.
void FollowRound() {
  RoundState& r = Golf.round;
  // roundEndShown makes the end dialogs appear once. The plain switch leaves the round, while the
  // hole card below is pushed so the round resumes after it.
  if (r.game.roundOver && !Golf.roundEndShown) {
    Golf.roundEndShown = true;
    ShowRoundEndDialogs(r);
    SwitchScreen(kScreenScoreboard, kSwitchPlain);
  } else if (Golf.scoreboardDue) {
    // Every player has finished the hole: the card, over the round.
    Golf.scoreboardDue = false;
    SwitchScreen(kScreenScoreboard, kSwitchPush);
  }
}

}  // namespace

// Order matters here: the menu needs the block loaded first, and the view's context takes the
// address of the textures loaded just before it. When a replay starts, no round is set up. The
// step and present ticks are reset last so the first frame does not count the load time as
// elapsed.
void GolfEnter() {
  ShowLoading();
  Golf.loaded = true;
  LoadScreenBlock(&Golf.block, "teeline2dat\\main\\main.blk");
  SetUpGameMenu(Golf.block);
  LoadTextures();
  SetUpGolfView();
  LayOutGolfControls();
  Golf.panel = GolfPanel{};
  Golf.panel.open = true;
  Golf.pressedButton = nullptr;
  Golf.viewValid = Golf.mapValid = false;
  Golf.aboutShown = Golf.prompt = Golf.roundEndShown = Golf.scoreboardDue = false;
  Golf.savedMessageFrames = 0;
  Golf.loadAnswer = 0;
  Golf.idleFrames = 0;
  Golf.round = RoundState{};
  Golf.figure = GolferFigure{};
  PlugRoundCard();
  ResetAmbience();
  if (!StartWatching()) StartRound();
  Golf.lastStepTick = ce::GetTickCount();
  Display.lastPresentTick = Golf.lastStepTick;
}

void GolfLeave() {
  // The loaded flag makes a second call do nothing. The menu forgets its pictures before the block
  // they live in is freed.
  if (!Golf.loaded) return;
  Golf.loaded = false;
  StopWatching();
  ReleaseGameMenu();
  FreeScreenBlock(&Golf.block);
  FreeScreenBlock(&TextureBlock);
  Golf.hole.terrain = SceneModel{};
  Golf.hole.library = SceneModel{};
  Golf.hole.route.clear();
  Golf.view.clear();
  // clear alone would keep the buffer's memory; shrink_to_fit asks for it back.
  Golf.view.shrink_to_fit();
  Golf.map = OverheadMap{};
  Golf.textures = TextureTable{};
}

void GolfFrame() {
  // Runs only while the golf screen is current. A replay steps instead of the round, and a prompt
  // or the about panel freezes the round but still lets the frame draw.
  if (ScreenTable.current != kScreenGolf) return;
  RoundState& r = Golf.round;
  const uint32_t now = ce::GetTickCount();
  if (WatchingReplay()) {
    // When the replay step reports false, the frame is not drawn.
    if (!StepWatching()) return;
  } else if (!Golf.prompt && !Golf.aboutShown) {
    if (r.skip && r.game.shot == ShotState::Flight) RunSkippedShot(now);
    RoundStep(&r, now);
    AnswerFailedLoad();
    StepAmbience(now);
    StepGolferFigure(&Golf.figure, &r, Golf.textures, CourseViewMode(), now);
    if (Golf.savedMessageFrames > 0) --Golf.savedMessageFrames;
    FollowRound();
    // FollowRound may have switched to the scoreboard, and then this frame is not drawn over it.
    if (ScreenTable.current != kScreenGolf) return;
  }
  uint16_t* dest = ScreenBackBuffer();
  if (dest == nullptr) return;
  DrawGolfFrame(dest);
  PresentPaced();
}
