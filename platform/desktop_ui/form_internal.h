// The state of a running form, shared by the GTK and the headless backend:
// the controls' texts, the timers, the script cursor. The backend mirrors
// changes into its widgets through its routine slots.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "platform/desktop_ui/form.h"
#include "platform/headless/script.h"

namespace deskui {

using Clock = std::chrono::steady_clock;

struct TimerState {
  unsigned period = 0;
  Clock::time_point due;
};

struct FormBackend;

struct Form {
  FormSpec spec;
  FormHandler handler;
  const FormBackend* backend = nullptr;
  void* native = nullptr;  // the backend's own record
  bool ended = false;
  int dispatching = 0;  // handlers running (a message box inside one runs a nested loop)
  int code = 0;
  int focused = -1;  // id of the edit that takes typed text
  std::map<int, std::u16string> texts;
  std::map<int, TimerState> timers;
  int picture_width = 0, picture_height = 0;
  std::vector<uint32_t> picture;
};

// Routine slots of a backend; each may be null when it has nothing to do.
struct FormBackend {
  void (*set_text)(Form* form, int id);             // texts[id] changed
  std::u16string (*read_text)(Form* form, int id);  // an edit as the user left it
  void (*set_progress)(Form* form, int id, int percent);
  void (*set_picture)(Form* form, int id);
  void (*timers_changed)(Form* form);
  bool (*shot)(Form* form, const std::string& path);
};

// The program's start, from which script times count.
Clock::time_point ProgramStart();
// The script's events (TEEL_SCRIPT), read once; the cursor is shared by all
// forms of the process, so each event is used once.
const std::vector<ce::headless::ScriptEvent>& ScriptEvents();
size_t& ScriptCursor();
// Applies the event the cursor points at to the form and moves on.
void ApplyNextScriptEvent(Form* form);
// True when the script has no event left for forms.
bool ScriptSpent();

// Sends an event to the form's handler (nothing after the form ended).
void Dispatch(Form* form, FormEventKind kind, int id);
const ControlSpec* FindControl(const Form* form, int id);
std::string CaptionUtf8(const Form* form);

int RunHeadless(Form* form);
int RunGtk(Form* form);
bool GtkAvailable();
// Writes 0x00RRGGBB pixels as a PNG file.
bool WritePicturePng(const std::string& path, const uint32_t* pixels, int width, int height);

}  // namespace deskui
