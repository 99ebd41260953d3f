// cedev: prepares and drives emulated handheld devices (folders). main.cpp
// declares every command and its options (CLI11); each command is a routine
// that receives what was parsed.
#pragma once
#include <string>
#include <vector>

namespace cedev {

struct Args {
  std::string device = "build/device";  // --device DIR
  std::string desktop;                  // --desktop DIR ("" = the default desktop)
  std::vector<std::string> rest;        // positional words of the command
  // run
  bool headless = false;
  std::string script, capture, wav, trace, panel, scale;
  // cradle
  int wait = 120;       // seconds the auto-start programs get
  bool noSync = false;  // cradle without starting the auto-start programs
};

int CmdInit(Args& args);
int CmdRun(Args& args);
int CmdReg(Args& args);
int CmdCradle(Args& args);
int CmdUncradle(Args& args);
int CmdInitDesktop(Args& args);

// The build folder this cedev belongs to (two levels above its own file).
std::string BuildDir();
// Points the core at the device folder and makes its folders.
bool OpenDevice(const std::string& dir);

}  // namespace cedev
