// The seam between the handheld's window system and the machine that shows
// it. A backend (a real window, or none with a virtual clock and a script)
// shows the composed screen, hands over stylus, key and text input, waits,
// and answers message boxes. One backend is chosen at start from the
// environment that `cedev run` sets (TEEL_HEADLESS=1 picks the headless one).
#pragma once
#include <string>
#include "platform/ce/types.h"
#include "platform/ce/window/window.h"

namespace ce::host {

enum class EventKind { StylusDown, StylusUp, StylusMove, KeyDown, KeyUp, Text, Close };

struct Event {
  EventKind kind = EventKind::Close;
  int x = 0, y = 0;     // stylus, screen pixels
  int vk = 0;           // keys
  std::u16string text;  // typed text
};

constexpr DWORD kWaitForever = 0xFFFFFFFF;

struct Backend {
  const char* name;
  // Shows the composed picture (240 x 320 RGB565).
  void (*present)(const uint16_t* picture);
  // Takes the next input event that is due; false when none is.
  bool (*nextEvent)(Event* out);
  // The program waits for input up to `ms` milliseconds. Returns false when
  // no input can ever come (a finished script): the program should end.
  bool (*wait)(DWORD ms);
  // The program looked for input and found none (a polling loop). Returns
  // false when no input can ever come: the program should end.
  bool (*idle)();
  // The answer to a message box (IDOK...), -1 for the box's first button,
  // or 0 when the user must be asked on screen.
  int (*messageBoxAnswer)(LPCWSTR text, LPCWSTR caption, UINT type);
  // The current tick count, read without counting as the program's reading
  // (the headless clock moves on when the program reads it in a loop).
  DWORD (*now)();
  void (*setTitle)(const std::string& utf8);
  void (*raise)();
  void (*shutdown)();
  // The program polled, found nothing (idle() said so) and has nothing to
  // do until input comes or `ms` pass. A backend on real time sleeps here;
  // the headless clock already moved on in idle(), so it returns at once.
  // Null: returns at once.
  void (*idleWait)(DWORD ms);
};

// Options of the headless backend.
struct HeadlessOptions {
  std::string script;  // the input script's text (see platform/headless/script.h)
  // Every present as captureDir/frame-NNNNN.png when not empty (a present
  // of the same picture as the one before is not written again).
  std::string captureDir;
};

// Starts the backend the environment names, when none runs yet.
void StartFromEnvironment();
// Starts the headless backend with these options (tests). Returns false and
// says why in `error` when the script is bad.
bool StartHeadless(const HeadlessOptions& options, std::string* error = nullptr);
// Starts a given backend (tests that need a backend of their own).
void StartWith(const Backend* backend);
// Ends the backend: forgets every window (without sending them messages, as
// when a program ends), the classes, timers, queued messages and the quit
// state, removes this process's window records and runs the stop hooks.
void Stop();
// A routine run by Stop, for services that keep state beside the windows
// (the direct display). Adding the same routine twice adds it once.
void AddStopHook(void (*hook)());
const Backend* Current();

// Hands the screen to the backend now when it changed (a present).
void ShowScreen();

// Moves the virtual clock on (headless only; elsewhere nothing happens).
void AdvanceClock(DWORD ms);

// Runs a handheld program: starts the backend from the environment, calls
// the program's entry with the command line (UTF-16) and SW_SHOWNORMAL,
// stops the backend and returns the entry's result as the exit code.
using WinMainProc = int (*)(HINSTANCE, HINSTANCE, LPWSTR, int);
int RunProgram(int argc, char** argv, WinMainProc winMain);

}  // namespace ce::host
