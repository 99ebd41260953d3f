// teeltool replay FILE [--course COURSE.crs] [--trace]
// Plays a recorded round (lastround.rpl or a kept replay) through the
// game's own round logic without a screen: --trace prints the shot, rest,
// hole-out and round-end lines the game printed when it was played. The
// course file is looked for beside the replay (the game folder keeps both)
// unless --course names it.

#include <CLI/CLI.hpp>
#include <strings.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/golf/hole/hole_build.h"
#include "game/golf/replay/replay_player.h"
#include "game/golf/round/round_flow.h"
#include "platform/ce/trace.h"
#include "tools/teeltool/command.h"
#include "tools/teeltool/golf_setup.h"

namespace {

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
  std::string path, coursePath;
  bool trace = false;
  CLI::App app{"plays a recorded round again", "teeltool replay"};
  app.add_option("file", path, "replay file (.rpl)")->required();
  app.add_option("--course", coursePath, "course file (default: beside the replay)");
  app.add_flag("--trace", trace, "print the shot, rest, hole-out and round-end lines");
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

  if (trace) ce::SetTraceFile("/dev/stdout");
  static Hole hole;
  static RoundState r;
  r = RoundState{};
  r.hole = &hole;
  RoundHooks hooks{};
  hooks.loadHole = teeltool::LoadFromHostCourse;
  hooks.user = &host;
  static ReplayPlayback playback;
  bool ok = StartPlayback(&playback, file, hooks, &r);
  // Each frame plays at least one op, so the ops bound the loop.
  while (ok && !PlaybackDone(playback)) {
    PlayFrame(&playback, &r);
  }
  std::fflush(stdout);
  ce::SetTraceFile("");
  if (playback.failed) return teeltool::Fail("replay: " + path + ": " + playback.why);
  return 0;
}

}  // namespace

TEELTOOL_COMMAND("replay", "replay FILE [--course COURSE] [--trace]", RunReplay);
