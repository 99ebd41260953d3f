// cedev: prepares and drives emulated handheld devices (folders). Each
// command is a routine in the command table of main.cpp.
#pragma once
#include <string>
#include <vector>

namespace cedev {

struct Args {
  std::string device = "build/device";  // --device DIR
  std::vector<std::string> rest;        // what the command reads itself
};

int CmdInit(Args& args);
int CmdRun(Args& args);
int CmdReg(Args& args);

// The build folder this cedev belongs to (two levels above its own file).
std::string BuildDir();
// Points the core at the device folder and makes its folders.
bool OpenDevice(const std::string& dir);

}  // namespace cedev
