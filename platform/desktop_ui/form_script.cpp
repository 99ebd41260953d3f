// The script's events as forms take them: clicks on controls, typing into
// the focused edit, Enter and Escape, closing, pictures written to files.
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop_ui/form_internal.h"

namespace deskui {

namespace {

using ce::headless::Action;
using ce::headless::ScriptEvent;

// Set during static initialisation, so script times count from about the start of the program.
const Clock::time_point g_start = Clock::now();

bool IsEdit(ControlKind kind) { return kind == ControlKind::kEdit || kind == ControlKind::kPasswordEdit; }
bool IsButton(ControlKind kind) { return kind == ControlKind::kButton || kind == ControlKind::kDefaultButton; }

// Answers belong to the message boxes, pointer moves and releases to no one.
bool ForForms(const ScriptEvent& e) {
  return e.action == Action::Down || e.action == Action::Text || e.action == Action::KeyDown ||
         e.action == Action::Shot || e.action == Action::Quit;
}

// The right and bottom edges lie outside a control: one at x=10 with width 20 covers x 10 to 29.
// Labels, groups and other kinds are passed over, so a click on a group box finds the edit or
// button under the point; a point off every edit and button does nothing.
void Click(Form* form, int x, int y) {
  // Later controls lie above earlier ones (a group box lies under its edits).
  for (auto it = form->spec.controls.rbegin(); it != form->spec.controls.rend(); ++it) {
    const ControlSpec& c = *it;
    if (x < c.x || y < c.y || x >= c.x + c.width || y >= c.y + c.height) continue;
    if (IsEdit(c.kind)) {
      form->focused = c.id;
      return;
    }
    if (IsButton(c.kind)) {
      Dispatch(form, FormEventKind::kCommand, c.id);
      return;
    }
  }
}

// Appends to the focused edit's current text, taken from the widget when the backend can read it,
// then writes the whole text back; with no focused edit the typing is dropped.
void Type(Form* form, const std::string& utf8) {
  const ControlSpec* c = FindControl(form, form->focused);
  if (!c || !IsEdit(c->kind)) return;
  std::u16string text =
      form->backend && form->backend->read_text ? form->backend->read_text(form, c->id) : form->texts[c->id];
  form->texts[c->id] = text + ce::Utf8ToWide(utf8);
  if (form->backend && form->backend->set_text) form->backend->set_text(form, c->id);
  // What was typed may be a name or a password: only its length is traced.
  ce::Trace("dialog \"%s\" typed into %d (%zu characters)", CaptionUtf8(form).c_str(), c->id,
            ce::Utf8ToWide(utf8).size());
}

// Edits and buttons take the focus in the order of the template, as Tab
// moves it through a dialog.
void MoveFocus(Form* form, int step) {
  std::vector<int> order;
  int at = -1;
  for (const ControlSpec& c : form->spec.controls)
    if ((IsEdit(c.kind) || IsButton(c.kind)) && c.id != -1) {
      if (c.id == form->focused) at = static_cast<int>(order.size());
      order.push_back(c.id);
    }
  if (order.empty()) return;
  int n = static_cast<int>(order.size());
  // With nothing focused, a forward step goes to the first control and a backward one to the last;
  // otherwise the step wraps. With n=3: at=2, step 1 gives 0; at=-1, step -1 gives (0-1+3)%3 = 2.
  form->focused = order[static_cast<size_t>(((at < 0 ? (step > 0 ? -1 : 0) : at) + step + n) % n)];
}

// A focused button is pressed itself; otherwise the first default button of the template, and
// nothing when there is none.
void PressDefault(Form* form) {
  const ControlSpec* focused = FindControl(form, form->focused);
  if (focused && IsButton(focused->kind)) {
    Dispatch(form, FormEventKind::kCommand, focused->id);
    return;
  }
  for (const ControlSpec& c : form->spec.controls)
    if (c.kind == ControlKind::kDefaultButton) {
      Dispatch(form, FormEventKind::kCommand, c.id);
      return;
    }
}

// The backend's shot comes first (GTK: the whole screen); headless writes the form's picture,
// which fails when none was set.
void Shot(Form* form, const std::string& path) {
  bool ok = form->backend && form->backend->shot
                ? form->backend->shot(form, path)
                : WritePicturePng(path, form->picture.data(), form->picture_width, form->picture_height);
  ce::Trace("dialog \"%s\" shot %s%s", CaptionUtf8(form).c_str(), path.c_str(), ok ? "" : " (nothing to write)");
}

}  // namespace

Clock::time_point ProgramStart() { return g_start; }

// Built once: the file is read whole and parsed, and an unset variable or a parse error (traced)
// gives no events. Only events for forms are kept, so the cursor counts them alone.
const std::vector<ScriptEvent>& ScriptEvents() {
  static const std::vector<ScriptEvent> events = [] {
    std::vector<ScriptEvent> all, mine;
    const char* path = std::getenv("TEEL_SCRIPT");
    if (!path || !*path) return mine;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ce::headless::ParseScript(text.str(), &all, &error)) {
      ce::Trace("script refused: %s", error.c_str());
      return mine;
    }
    for (const ScriptEvent& e : all)
      if (ForForms(e)) mine.push_back(e);
    return mine;
  }();
  return events;
}

// One cursor for the process: the next form goes on where the last one stopped.
size_t& ScriptCursor() {
  static size_t cursor = 0;
  return cursor;
}

bool ScriptSpent() { return ScriptCursor() >= ScriptEvents().size(); }

void ApplyNextScriptEvent(Form* form) {
  if (ScriptSpent()) return;
  // The cursor moves on before the event is applied, so a form opened by the handler inside it
  // starts at the following event.
  const ScriptEvent& e = ScriptEvents()[ScriptCursor()++];
  switch (e.action) {
    case Action::Down:
      Click(form, e.x, e.y);
      break;
    case Action::Text:
      Type(form, e.text);
      break;
    case Action::KeyDown:
      // Any other key is used up without effect.
      if (e.vk == ce::headless::KeyCode("enter"))
        PressDefault(form);
      else if (e.vk == ce::headless::KeyCode("down"))
        MoveFocus(form, 1);
      else if (e.vk == ce::headless::KeyCode("up"))
        MoveFocus(form, -1);
      else if (e.vk == ce::headless::KeyCode("escape"))
        Dispatch(form, FormEventKind::kCommand, kCancelCommand);
      break;
    // Like Escape, this only sends Cancel; the handler decides whether the form ends.
    case Action::Quit:
      Dispatch(form, FormEventKind::kCommand, kCancelCommand);
      break;
    case Action::Shot:
      Shot(form, e.text);
      break;
    default:
      break;
  }
}

}  // namespace deskui
