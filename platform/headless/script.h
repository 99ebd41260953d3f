// The headless input script: one event per line, `at T EVENT`, T in virtual
// milliseconds since start; `#` starts a comment (except inside `text`).
//   at 500 down 120 290      stylus down at (120, 290); also `up X Y`, `move X Y`
//   at 900 key left down     a hardware key: up down left right a b c start
//                            (also enter, back, escape); `down` or `up`
//   at 1000 text Bob         types the rest of the line into the focused control
//   at 1200 answer retry     the next message box shown after this time takes
//                            this answer (ok cancel abort retry ignore yes no)
//   at 3000 shot title.png   writes the picture as last presented (PNG)
//   at 9000 quit             closes the program as the user would
//
// Closing, as the user closing the window: the foreground window gets
// WM_CLOSE, whose default destroys it (so its WM_DESTROY posts the quit
// message). The same happens when the script's last event is more than a
// second past and the program waits or polls. A program still running 10 s
// (virtual) after the close gets WM_QUIT; 10 s later it is stopped with exit
// code 3, so a script never hangs. Shot files are relative to the folder the
// program runs in.
#pragma once
#include <string>
#include <vector>
#include "platform/ce/types.h"
#include "platform/ce/window/host.h"

namespace ce::headless {

enum class Action { Down, Up, Move, KeyDown, KeyUp, Text, Answer, Shot, Quit };

struct ScriptEvent {
  DWORD at = 0;
  Action action = Action::Quit;
  int x = 0, y = 0;
  int vk = 0;
  int answer = 0;    // IDOK...
  std::string text;  // typed text (UTF-8) or the shot's file name
};

// Parses a script; events come back ordered by time (lines with the same
// time keep their order). On a bad line returns false with
// "script line N: why" in `error`.
bool ParseScript(const std::string& text, std::vector<ScriptEvent>* events, std::string* error);

// The input an event gives the program; false for a shot or an answer,
// which the backend handles itself.
bool ToHostEvent(const ScriptEvent& e, host::Event* out);

// The virtual-key code of a key name of the script, or 0.
int KeyCode(const std::string& name);

}  // namespace ce::headless
