// Choosing, starting and stopping the backend, and running a program.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include "platform/ce/gdi/screen.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/text.h"
#include "platform/ce/window/window_internal.h"
#include "platform/headless/headless.h"
#include "platform/sdl/sdl_backend.h"

namespace ce {
namespace win {

namespace {
// Chooses the backend from the environment that `cedev run` sets and installs it in the shared
// System state, together with the message box handler, the shell bar painter and the built-in
// window classes. Starting is lazy: Backend() starts one on first use, and a static object starts
// the headless backend during static initialisation when TEEL_HEADLESS is 1. Stop runs window
// records, stop hooks and backend shutdown in that order, then resets the System state and blanks
// the screen so a later start begins fresh. RunProgram brackets a program's entry between
// StartFromEnvironment and Stop.
void Install(const host::Backend* b) {
  Sys().backend = b;
  SetMessageBoxHandler(MessageBoxHandler);
  screen::SetOverlayPainter(PaintShellBars);
  RegisterBuiltInClasses();
}

[[noreturn]] void Fail(const std::string& why) {
  std::fprintf(stderr, "teeline platform: %s\n", why.c_str());
  // Exit code 2 marks a backend that could not be started.
  std::exit(2);
}

// Under `cedev run --headless` the virtual clock must be in place before the
// program reads the tick count for the first time.
struct EarlyStart {
  EarlyStart() {
    const char* h = std::getenv("TEEL_HEADLESS");
    if (h && std::string(h) == "1") host::StartFromEnvironment();
  }
} g_earlyStart;
}  // namespace

const host::Backend* Backend() {
  if (!Sys().backend) host::StartFromEnvironment();
  return Sys().backend;
}

}  // namespace win

namespace host {
using namespace win;

namespace {
std::string ScriptFromEnvironment() {
  const char* script = std::getenv("TEEL_SCRIPT");
  if (!script || !*script) return "";
  std::ifstream in(script, std::ios::binary);
  // A script that is named but cannot be read ends the process; an unset or empty variable means
  // no script.
  if (!in) Fail(std::string("cannot read the script ") + script);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

void StartFromEnvironment() {
  // A backend that already runs is kept, so the early start, Backend() and RunProgram start at
  // most one between them.
  if (Sys().backend) return;
  const char* h = std::getenv("TEEL_HEADLESS");
  std::string error;
  if (h && std::string(h) == "1") {
    HeadlessOptions o;
    o.script = ScriptFromEnvironment();
    if (const char* cap = std::getenv("TEEL_CAPTURE")) o.captureDir = cap;
    const Backend* b = headless::Create(o, &error);
    if (!b) Fail(error);
    Install(b);
    return;
  }
  // No scale asked for: the window opens as the user left it.
  int scale = 0;
  if (const char* s = std::getenv("TEEL_SCALE"); s && *s) scale = std::atoi(s);
  // A value out of range, or one atoi cannot read (giving 0), falls back to 0, meaning no scale
  // asked for.
  if (scale < sdl::kMinScale || scale > sdl::kMaxScale) scale = 0;
  // A script in a window drives it on real time (for measuring the window).
  const Backend* b = sdl::Create(scale, &error, ScriptFromEnvironment());
  if (!b) Fail(error);
  Install(b);
}

bool StartHeadless(const HeadlessOptions& options, std::string* error) {
  // Any running backend is stopped first, so each test starts from empty window, class and timer
  // state.
  Stop();
  const Backend* b = headless::Create(options, error);
  if (!b) return false;
  Install(b);
  return true;
}

std::vector<void (*)()>& StopHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

void AddStopHook(void (*hook)()) {
  auto& h = StopHooks();
  // A hook already present is not added again; hooks run in the order they were added.
  if (std::find(h.begin(), h.end(), hook) == h.end()) h.push_back(hook);
}

void StartWith(const Backend* backend) {
  Stop();
  // Install registers the built-in classes again, which Stop has just cleared.
  Install(backend);
}

void Stop() {
  System& s = Sys();
  ForgetAllRecords();
  for (auto hook : StopHooks()) hook();
  if (s.backend && s.backend->shutdown) s.backend->shutdown();
  s.backend = nullptr;
  s.windows.clear();
  s.topLevel.clear();
  s.classes.clear();
  s.posted.clear();
  s.timers.clear();
  s.quit = false;
  s.quitCode = 0;
  s.focus = s.active = s.capture = nullptr;
  s.cursor = POINT{0, 0};
  s.stylusDown = false;
  std::fill(std::begin(s.keys), std::end(s.keys), 0);
  s.shellState = SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON;
  s.closeRequests = 0;
  // Clearing the pixels marks the screen changed; TakeChanged drops that mark so the next flush
  // does not present the blank picture.
  std::fill(screen::Pixels(), screen::Pixels() + screen::kPixels, 0);
  screen::TakeChanged();
}

const Backend* Current() { return Sys().backend; }

void ShowScreen() {
  win::Backend();
  FlushScreen();
}

void AdvanceClock(DWORD ms) {
  // The headless backend is recognised by its name string.
  if (Sys().backend && std::string(Sys().backend->name) == "headless") headless::AdvanceClock(ms);
}

int RunProgram(int argc, char** argv, WinMainProc winMain) {
  StartFromEnvironment();
  std::string line;
  for (int i = 1; i < argc; ++i) {
    // Arguments are joined with single spaces and without quoting.
    if (i > 1) line += ' ';
    line += argv[i];
  }
  std::u16string cmd = Utf8ToWide(line);
  int rc = winMain(reinterpret_cast<HINSTANCE>(uintptr_t(0x10000)), nullptr, cmd.data(), SW_SHOWNORMAL);
  FlushScreen();
  Stop();
  return rc;
}

}  // namespace host
}  // namespace ce
