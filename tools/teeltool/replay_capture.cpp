/*
 * Plays a recorded round again by running the game itself, headless, on the device whose fs/
 * folder holds the replay. DeviceOf walks up the replay's path to the nearest fs folder and builds
 * the handheld path. CaptureReplay then sets the device root and the game's environment before
 * starting WinMain with /replay and that path.
 */
#include "tools/teeltool/replay_capture.h"

#include <cstdlib>
#include <filesystem>

#include "game/app/startup.h"
#include "platform/ce/device.h"
#include "platform/ce/window/host.h"
#include "tools/teeltool/command.h"

namespace teeltool {

namespace {

// The device whose fs/ folder holds the file, and the file's handheld path.
bool DeviceOf(const std::filesystem::path& file, std::string* device, std::string* handheld) {
  // Components below fs, joined with backslashes: /d/fs/game/last.rpl gives device /d and handheld
  // \game\last.rpl.
  std::string inside;
  // A path has finitely many parents: the walk stops at the root.
  for (std::filesystem::path at = file; at.has_parent_path() && at != at.parent_path(); at = at.parent_path()) {
    if (at.filename() == "fs") {
      *device = at.parent_path().string();
      *handheld = inside;
      // A file named fs itself leaves the handheld path empty and fails.
      return !inside.empty();
    }
    inside = "\\" + at.filename().string() + inside;
  }
  return false;
}

void SetOrClear(const char* name, const std::string& value) {
  // An empty value removes the variable instead of setting it empty.
  if (value.empty())
    ::unsetenv(name);
  else
    ::setenv(name, value.c_str(), 1);
}

}  // namespace

int CaptureReplay(const std::string& replayPath, const std::string& dir) {
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::absolute(replayPath, ec);
  std::string device, handheld;
  if (ec || !DeviceOf(file, &device, &handheld))
    return Fail("replay: --capture plays the round in the game, on the device the replay lies in: " + replayPath +
                " is not in a device's fs/ folder");
  std::filesystem::create_directories(dir, ec);
  if (ec) return Fail("replay: cannot make the folder " + dir);
  // The environment `cedev run --headless --capture` gives the game.
  ce::SetDeviceRoot(device);
  SetOrClear("TEEL_HEADLESS", "1");
  SetOrClear("TEEL_CAPTURE", std::filesystem::absolute(dir).string());
  // Cleared so values already in teeltool's environment do not reach the run.
  for (const char* unused : {"TEEL_SCRIPT", "TEEL_TRACE", "TEEL_WAV", "TEEL_PANEL"}) SetOrClear(unused, "");
  const std::string option = "/replay";
  char program[] = "teeline2";
  // The argv array ends with nullptr, which the count 3 leaves out.
  char* argv[] = {program, const_cast<char*>(option.c_str()), const_cast<char*>(handheld.c_str()), nullptr};
  return ce::host::RunProgram(3, argv, WinMain);
}

}  // namespace teeltool
