// teeltool replay FILE [--course COURSE.crs] [--trace] [--map OUT.png] [--capture DIR]
// Plays a recorded round (lastround.rpl or a kept replay) through the
// game's own round logic without a screen: --trace prints the shot, rest,
// hole-out and round-end lines the game printed when it was played; --map
// draws every shot's path (flight and roll, one colour per player) over
// each hole's overhead map, one picture per hole (OUT-hole3.png ...). The
// course file is looked for beside the replay (the game folder keeps both)
// unless --course names it. --capture DIR then plays it once more in the
// game itself, headless, and writes the frames it draws.

#include <CLI/CLI.hpp>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/golf/hole/hole_build.h"
#include "game/golf/round/shot_state.h"
#include "game/render/draw/overhead_map.h"
#include "game/render/math/view_state.h"
#include "game/golf/replay/replay_player.h"
#include "game/golf/round/round_flow.h"
#include "platform/ce/trace.h"
#include "tools/common/png/png_writer.h"
#include "tools/teeltool/command.h"
#include "tools/teeltool/golf_setup.h"
#include "tools/teeltool/replay_capture.h"

namespace {

// Player 0-3: red, blue, yellow, magenta.
constexpr uint16_t kPathColours[kRoundPlayers] = {0xF800, 0x001F, 0xFFE0, 0xF81F};
constexpr int kMapWidth = 360, kMapHeight = 480;
// The least margin round the played area, in world units (metres).
constexpr float kMapMargin = 20.0f;

struct ShotPath {
  int player;
  std::vector<Vec3> points;
};

// The paths of the hole in play, drawn when the next hole loads and at the end.
struct MapWork {
  std::string out;
  teeltool::HostCourse* host;
  int hole;  // 0 before the first load
  std::vector<ShotPath> paths;
  bool inFlight;
  bool failed;
};

MapWork Map;

std::string HoleFile(const std::string& out, int hole) {
  const size_t dot = out.rfind('.');
  const std::string stem = dot == std::string::npos ? out : out.substr(0, dot);
  return stem + "-hole" + std::to_string(hole) + ".png";
}

void Plot(OverheadMap* m, int x0, int y0, int x1, int y1, uint16_t colour) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  // A line is at most width + height pixels long.
  for (int i = 0; i <= m->width + m->height + 2; ++i) {
    if (x0 >= 0 && x0 < m->width && y0 >= 0 && y0 < m->height) m->pixels[static_cast<size_t>(y0 * m->width + x0)] = colour;
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

// The part of the hole that was played: the tee, the cup and every point of
// every shot, with a margin, widened to the picture's shape and kept inside
// the terrain. The terrain's box is far larger than the fairway; the map
// frames this instead, so a shot's path is long enough to follow.
void PlayedArea(const Hole& hole, Vec3* lo, Vec3* hi) {
  const Vec3 mn = hole.terrain.boxMin, mx = hole.terrain.boxMax;
  *lo = *hi = TeePosition(hole);
  auto grow = [&](Vec3 p) {
    lo->x = std::min(lo->x, p.x), lo->z = std::min(lo->z, p.z);
    hi->x = std::max(hi->x, p.x), hi->z = std::max(hi->z, p.z);
  };
  for (const Vec3& p : hole.route) grow(p);
  for (const ShotPath& path : Map.paths)
    for (const Vec3& p : path.points) grow(p);
  // A margin of a tenth of the longer side, at least kMapMargin.
  const float margin = std::max(kMapMargin, 0.1f * std::max(hi->x - lo->x, hi->z - lo->z));
  float w = hi->x - lo->x + 2 * margin, d = hi->z - lo->z + 2 * margin;
  // x runs across the picture and z down it, as on the golf screen's map.
  const float aspect = static_cast<float>(kMapWidth) / static_cast<float>(kMapHeight);
  if (w < d * aspect) w = d * aspect;
  else d = w / aspect;
  const float cx = (lo->x + hi->x) * 0.5f, cz = (lo->z + hi->z) * 0.5f;
  lo->x = std::max(mn.x, cx - w * 0.5f), hi->x = std::min(mx.x, cx + w * 0.5f);
  lo->z = std::max(mn.z, cz - d * 0.5f), hi->z = std::min(mx.z, cz + d * 0.5f);
  lo->y = mn.y, hi->y = mx.y;
}

void DrawHoleMap(Hole* hole) {
  // A recording written at a hole's end ends as the next hole loads: that
  // hole has no shot to draw.
  if (Map.hole == 0 || Map.failed || Map.paths.empty()) return;
  static Viewport vp = ViewportNew();
  ViewportConfigure(&vp, kMapWidth, kMapHeight, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  std::vector<uint16_t> target(static_cast<size_t>(kMapWidth) * kMapHeight, 0);
  static RenderContext ctx;
  ContextInit(&ctx, &Map.host->textures, &vp);
  ContextSetTarget(&ctx, target.data(), kMapWidth, kMapHeight, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(&ctx, kSpriteDepth);
  // The overhead map fits the model's box: for the picture, the box is the
  // played area.
  const Vec3 boxMin = hole->terrain.boxMin, boxMax = hole->terrain.boxMax;
  PlayedArea(*hole, &hole->terrain.boxMin, &hole->terrain.boxMax);
  OverheadMap map;
  const bool made = MakeOverheadMap(&ctx, &hole->terrain, kMapWidth, kMapHeight, &map);
  hole->terrain.boxMin = boxMin;
  hole->terrain.boxMax = boxMax;
  if (!made) {
    Map.failed = !teeltool::Fail("replay: hole " + std::to_string(Map.hole) + " has no overhead map");
    return;
  }
  // Each point where the map's camera sees it.
  BeginView(vp, map.camera);
  auto toMap = [&](Vec3 p, int* px, int* py) {
    const Projected s = Project(p);
    *px = static_cast<int>(std::floor(s.sx)) - map.left;
    *py = static_cast<int>(std::floor(s.sy)) - map.top;
  };
  for (const ShotPath& path : Map.paths) {
    const uint16_t colour = kPathColours[path.player & 3];
    for (size_t i = 1; i < path.points.size(); ++i) {
      int x0, y0, x1, y1;
      toMap(path.points[i - 1], &x0, &y0);
      toMap(path.points[i], &x1, &y1);
      Plot(&map, x0, y0, x1, y1, colour);
    }
  }
  const std::string file = HoleFile(Map.out, Map.hole);
  std::string err;
  if (!tools::WritePngRgb565(file, map.pixels.data(), map.width, map.height, &err)) {
    Map.failed = !teeltool::Fail("replay: " + err);
    return;
  }
  std::printf("map hole %d: %zu paths -> %s\n", Map.hole, Map.paths.size(), file.c_str());
}

// Every step of a shot in flight or rolling adds to its path; the rest
// point ends it.
void NoteStep(void*, const RoundState& r) {
  const bool moving = r.game.shot == ShotState::Flight && r.launched && r.impact && r.game.currentPlayer >= 0;
  if (moving && !Map.inFlight) Map.paths.push_back(ShotPath{r.game.currentPlayer, {r.ball.launchPosition}});
  if (moving || Map.inFlight) Map.paths.back().points.push_back(r.ball.position);
  Map.inFlight = moving;
}

bool LoadAndMap(void* user, int number, Hole* h, Ball* b) {
  DrawHoleMap(h);
  Map.hole = number;
  Map.paths.clear();
  Map.inFlight = false;
  return teeltool::LoadFromHostCourse(user, number, h, b);
}

// The course file beside the replay: the file name of its handheld path,
// found ignoring case as the handheld does.
std::string CourseBeside(const std::string& replayPath, const std::string& handheldPath) {
  const size_t cut = handheldPath.find_last_of("\\/");
  const std::string name = cut == std::string::npos ? handheldPath : handheldPath.substr(cut + 1);
  const std::string folder = teeltool::FolderOf(replayPath);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, ec)) {
    const std::string found = entry.path().filename().string();
    if (strcasecmp(found.c_str(), name.c_str()) == 0) return folder + found;
  }
  return folder + name;
}

int RunReplay(const teeltool::Args& args) {
  std::string path, coursePath, captureDir;
  bool trace = false;
  CLI::App app{"plays a recorded round again", "teeltool replay"};
  app.add_option("file", path, "replay file (.rpl)")->required();
  app.add_option("--course", coursePath, "course file (default: beside the replay)");
  app.add_flag("--trace", trace, "print the shot, rest, hole-out and round-end lines");
  app.add_option("--map", Map.out, "draw every shot's path over each hole's overhead map (OUT-holeN.png)");
  app.add_option("--capture", captureDir,
                 "play it in the game, headless, and write every frame as DIR/frame-NNNNN.png (the replay must lie "
                 "in a device's fs/ folder)");
  int code = 0;
  if (!teeltool::Parse(app, args, &code)) return code;

  std::vector<unsigned char> bytes;
  if (!teeltool::ReadHostFile(path, &bytes)) return teeltool::Fail("replay: cannot read " + path);
  static ReplayFile file;
  const ReplayError error = DecodeReplay(bytes.data(), bytes.size(), &file);
  if (error != kReplayOk) return teeltool::Fail("replay: " + path + ": " + ReplayErrorText(error));
  if (coursePath.empty()) coursePath = CourseBeside(path, file.coursePath);

  static teeltool::HostCourse host;
  if (!teeltool::ReadHostCourse(coursePath, &host)) return 1;
  const bool drawMap = !Map.out.empty();
  static std::vector<unsigned char> textureBytes;
  if (drawMap) {
    // The map's pictures: the texture set beside the course, as the game has it.
    const std::string texturePath = teeltool::FolderOf(coursePath) + "texture.raw";
    if (!teeltool::ReadHostFile(texturePath, &textureBytes) ||
        !TextureReadSet(&host.textures, textureBytes.data(), textureBytes.size(), true))
      return teeltool::Fail("replay: cannot read the textures " + texturePath);
    Map.host = &host;
  }

  if (trace) ce::SetTraceFile("/dev/stdout");
  static Hole hole;
  static RoundState r;
  r = RoundState{};
  r.hole = &hole;
  RoundHooks hooks{};
  hooks.loadHole = drawMap ? LoadAndMap : teeltool::LoadFromHostCourse;
  hooks.user = &host;
  static ReplayPlayback playback;
  bool ok = StartPlayback(&playback, file, hooks, &r);
  if (drawMap) r.watch.after = NoteStep;
  // Each frame plays at least one op, so the ops bound the loop.
  while (ok && !PlaybackDone(playback)) {
    PlayFrame(&playback, &r);
  }
  std::fflush(stdout);
  ce::SetTraceFile("");
  if (playback.failed) return teeltool::Fail("replay: " + path + ": " + playback.why);
  if (drawMap) DrawHoleMap(&hole);
  if (Map.failed) return 1;
  // The round followed its recording above: the game plays it for its frames.
  if (!captureDir.empty()) return teeltool::CaptureReplay(path, captureDir);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("replay", "replay FILE [--course COURSE] [--trace] [--map OUT.png] [--capture DIR]", RunReplay);
