// Watching a replay on the golf screen.
#include "game/screens/golf/golf_playback.h"

#include <algorithm>
#include <vector>

#include "game/golf/load/load_hole.h"
#include "game/golf/replay/replay_player.h"
#include "game/golf/round/shot_state.h"
#include "game/records/courses/course_identity.h"
#include "game/screens/golf/golf_ambience.h"
#include "game/screens/golf/golf_figure.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_round_hooks.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/golf/golf_view.h"
#include "game/services/screen_table.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace {

// The cross: top right, clear of the map and the menu.
constexpr int kCrossLeft = 218, kCrossTop = 2, kCrossRight = 238, kCrossBottom = 22;

struct Watching {
  bool requested;  // WatchReplay was called; the next entry plays it
  bool on;
  ReplayFile file;
  ReplayPlayback playback;
  bool over;
  WatchEnd end;
  // The last picture of the round drawn before the playback ran out. The
  // frame the recording ends in is the one the game never drew (it went to
  // the scoreboard), so a replay played out stays on this one.
  std::vector<uint16_t> lastPicture;
};

Watching Watch;

// A hole load while watching: no "Can't Load Hole" box. The golfer's answer
// to the box when the round was played (tried again, or left unplayed) is in
// the recording and comes as its own input; a box now would ask again and
// its answer could only make the playback leave the recording.
bool LoadWatched(void*, int number, Hole* h, Ball* b) {
  Golf.viewValid = false;
  Golf.mapValid = false;
  const HoleLoadResult result = LoadHole(number, Golf.textures, h, b);
  if (!result) ce::Trace("replay: hole %d did not load", result.hole);
  return static_cast<bool>(result);
}

bool OnCross(int x, int y) { return x >= kCrossLeft && x < kCrossRight && y >= kCrossTop && y < kCrossBottom; }

void Played(const PlaybackFrame& f) {
  if (f.gameSaved) Golf.savedMessageFrames = kBannerFrames;
  if (f.settingsSet) Golf.viewValid = false;
  if (f.played) {
    StepAmbience(f.tick);
    StepGolferFigure(&Golf.figure, &Golf.round, Golf.textures, CourseViewMode(), f.tick);
    if (Golf.savedMessageFrames > 0) --Golf.savedMessageFrames;
  }
  if (PlaybackDone(Watch.playback) && !Watch.over) {
    Watch.over = true;
    ce::Trace("replay over%s%s", Watch.playback.failed ? ": " : "", Watch.playback.why.c_str());
  }
}

}  // namespace

void WatchReplay(const ReplayFile& file, WatchEnd end) {
  Watch.file = file;
  Watch.requested = true;
  Watch.end = end;
}

bool WatchingReplay() { return Watch.on; }

bool StartWatching() {
  if (!Watch.requested) return false;
  Watch.requested = false;
  Watch.on = true;
  Watch.over = false;
  Watch.lastPicture.clear();
  const std::u16string path = ce::Utf8ToWide(Watch.file.coursePath);
  LoadCourseIdentity(path.c_str());
  // The screen's own hooks, less those that write records.
  RoundHooks hooks = GolfRoundHooks();
  hooks.shotDistance = nullptr;
  hooks.holeResult = nullptr;
  hooks.holeFinished = nullptr;
  hooks.loadHole = LoadWatched;
  Golf.round.hole = &Golf.hole;
  StartPlayback(&Watch.playback, Watch.file, hooks, &Golf.round);
  ce::Trace("replay of %s, %zu players", Watch.file.courseShort.c_str(), Watch.file.players.size());
  return true;
}

bool StepWatching() {
  Played(PlayFrame(&Watch.playback, &Golf.round));
  if (Watch.end == WatchEnd::kQuit && (Watch.over || Golf.round.game.roundOver)) {
    SwitchScreen(kScreenQuit, kSwitchPlain);
    return false;
  }
  return true;
}

void WatchingInput(int x, int y, bool down) {
  if (!down) return;
  if (OnCross(x, y)) {
    SwitchScreen(kScreenReplays, kSwitchPlain);
    return;
  }
  // Skip to the next shot: the frames up to its launch play unseen. Every
  // frame plays at least one recorded op, so the ops bound the loop.
  const size_t limit = Watch.playback.file.ops.size() + 1;
  for (size_t i = 0; i < limit && !PlaybackDone(Watch.playback); ++i) {
    const PlaybackFrame f = PlayFrame(&Watch.playback, &Golf.round);
    Played(f);
    if (f.shotLaunched) break;
  }
  Golf.viewValid = false;
  Golf.mapValid = false;
}

void DrawWatching(uint16_t* dest) {
  const size_t pixels = static_cast<size_t>(kScreenWidth) * kScreenHeight;
  if (!Watch.over)
    Watch.lastPicture.assign(dest, dest + pixels);
  else if (Watch.lastPicture.size() == pixels)
    std::copy(Watch.lastPicture.begin(), Watch.lastPicture.end(), dest);
  // Nobody watches a replay played for its frames: its pictures are the round's.
  if (Watch.end == WatchEnd::kQuit) return;
  DrawCross(dest, kCrossLeft, kCrossTop, kCrossRight, kCrossBottom);
  if (Watch.over) {
    ShadeBox(dest, 40, 150, 200, 176);
    TextCentred(dest, 120, 157, 0xFFE0, Watch.playback.failed ? "Replay stopped" : "Replay over");
  }
}

void StopWatching() {
  Watch.on = false;
  Watch.playback = ReplayPlayback{};
  Watch.lastPicture.clear();
}
