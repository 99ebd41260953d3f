// Dialog windows of the desktop programs built from a template of controls
// (labels, read-only text, group boxes, edits, buttons, a progress bar, a
// picture), with timers. In a window session each form is a GTK 3 window;
// headless (TEEL_HEADLESS=1, or no display) it is only traced. In both, the
// script (TEEL_SCRIPT) can drive it as a keyboard drives a dialog: the first
// edit has the focus, `key down down` and `key up down` move it through the
// edits and buttons (as Tab does), `text ...` types into the focused edit,
// `key enter down` presses the focused button (the default one when an edit
// has the focus), `key escape down` and `quit` close the form; `down X Y`
// clicks the control under a point (form pixels, as far as the script's
// range goes); `shot FILE` writes the screen (headless: the form's picture) as PNG. Script times count
// real milliseconds since the program started. The trace gets one line when
// a form is shown, for every command and when it ends; typed text never.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace deskui {

enum class ControlKind {
  kLabel,
  kReadOnlyText,
  kGroup,
  kEdit,
  kPasswordEdit,
  kButton,
  kDefaultButton,
  kProgress,
  kPicture
};

// Positions and sizes in pixels of the form's client area.
struct ControlSpec {
  ControlKind kind = ControlKind::kLabel;
  int id = -1;  // -1: a control nobody addresses
  int x = 0, y = 0, width = 0, height = 0;
  std::u16string text;
};

struct FormSpec {
  std::u16string caption;
  std::string trace_name;  // names a form without a caption in the trace
  int width = 0, height = 0;
  std::vector<ControlSpec> controls;
};

// Commands carry a button's id; closing the form is the Cancel command (2),
// as a dialog's close box is.
enum class FormEventKind { kInit, kCommand, kTimer };
struct FormEvent {
  FormEventKind kind = FormEventKind::kInit;
  int id = 0;
};

constexpr int kCancelCommand = 2;

struct Form;
using FormHandler = std::function<void(Form* form, const FormEvent& event)>;

// Shows the form and runs it until the handler calls EndForm; returns the
// code given there. A headless form that nothing can end any more (the
// script is spent and no timer runs) is closed after a second, and every
// form after kLongestForm milliseconds, so a test never hangs.
constexpr unsigned kLongestForm = 120000;
int RunForm(const FormSpec& spec, const FormHandler& handler);

void EndForm(Form* form, int code);
std::u16string GetControlText(Form* form, int id);
void SetProgress(Form* form, int id, int percent);
// 0x00RRGGBB pixels, `width` a row.
void SetPicture(Form* form, int id, const uint32_t* pixels, int width, int height);
// A repeating timer; starting one that runs restarts it with the new period.
void StartTimer(Form* form, int id, unsigned milliseconds);
void StopTimer(Form* form, int id);

}  // namespace deskui
