/*
 * Keeps the half of a form that no backend owns. RunForm copies the template into a Form record,
 * seeds each addressed control's text and the starting focus, then hands the record to the GTK
 * loop or the headless one. The routines the handler calls change the Form's state first and then
 * tell the backend through whichever of its slots are set. Dispatch carries events to the handler
 * and counts how deeply handlers are running.
 */
#include "platform/desktop_ui/form.h"

#include <algorithm>

#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/desktop_ui/form_internal.h"

namespace deskui {

// Returns the first control with this id, or null; -1 never matches, since it marks the controls
// nobody addresses.
const ControlSpec* FindControl(const Form* form, int id) {
  for (const ControlSpec& c : form->spec.controls)
    if (c.id == id && id != -1) return &c;
  return nullptr;
}

// A form with an empty caption goes by its trace_name in the trace.
std::string CaptionUtf8(const Form* form) {
  return form->spec.caption.empty() ? form->spec.trace_name : ce::WideToUtf8(form->spec.caption);
}

// While the handler runs, dispatching stays raised, so the GTK shot poll can tell that a handler
// is waiting in a nested loop.
void Dispatch(Form* form, FormEventKind kind, int id) {
  if (form->ended || !form->handler) return;
  if (kind == FormEventKind::kCommand) ce::Trace("dialog \"%s\" command %d", CaptionUtf8(form).c_str(), id);
  ++form->dispatching;
  form->handler(form, FormEvent{kind, id});
  --form->dispatching;
}

int RunForm(const FormSpec& spec, const FormHandler& handler) {
  Form form;
  form.spec = spec;
  form.handler = handler;
  // Gives the focus to the first edit or password edit of the template; without one, focused stays
  // -1.
  for (const ControlSpec& c : spec.controls) {
    if (c.id != -1) form.texts[c.id] = c.text;
    bool edit = c.kind == ControlKind::kEdit || c.kind == ControlKind::kPasswordEdit;
    if (edit && form.focused == -1) form.focused = c.id;
  }
  ce::Trace("dialog \"%s\" shown %dx%d", CaptionUtf8(&form).c_str(), spec.width, spec.height);
  int code = GtkAvailable() ? RunGtk(&form) : RunHeadless(&form);
  ce::Trace("dialog \"%s\" ended %d", CaptionUtf8(&form).c_str(), code);
  return code;
}

// A second call is ignored, so the first code given is the one RunForm returns; clearing the
// timers stops every further timer event.
void EndForm(Form* form, int code) {
  if (form->ended) return;
  form->ended = true;
  form->code = code;
  form->timers.clear();
  if (form->backend && form->backend->timers_changed) form->backend->timers_changed(form);
}

// An edit's widget holds what the user typed, so it is read back into texts first; other controls
// answer from texts, and an unknown id gives an empty string.
std::u16string GetControlText(Form* form, int id) {
  const ControlSpec* c = FindControl(form, id);
  bool edit = c && (c->kind == ControlKind::kEdit || c->kind == ControlKind::kPasswordEdit);
  if (edit && form->backend && form->backend->read_text) form->texts[id] = form->backend->read_text(form, id);
  auto it = form->texts.find(id);
  return it == form->texts.end() ? std::u16string() : it->second;
}

void SetProgress(Form* form, int id, int percent) {
  // For example, 130 reaches the backend as 100 and -5 as 0.
  percent = std::clamp(percent, 0, 100);
  if (form->backend && form->backend->set_progress) form->backend->set_progress(form, id, percent);
}

// The pixels are copied (a 4x3 picture keeps 12 values); a size of zero or less, or null pixels,
// leaves the old picture as it was.
void SetPicture(Form* form, int id, const uint32_t* pixels, int width, int height) {
  if (width <= 0 || height <= 0 || !pixels) return;
  form->picture.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height));
  form->picture_width = width;
  form->picture_height = height;
  if (form->backend && form->backend->set_picture) form->backend->set_picture(form, id);
}

void StartTimer(Form* form, int id, unsigned milliseconds) {
  if (form->ended) return;
  // A period of 0 is raised to 1 ms. Assigning timers[id] replaces a running timer, so its next
  // due time is one new period from now.
  milliseconds = std::max(milliseconds, 1u);
  form->timers[id] = TimerState{milliseconds, Clock::now() + std::chrono::milliseconds(milliseconds)};
  if (form->backend && form->backend->timers_changed) form->backend->timers_changed(form);
}

// Stopping a timer that does not run erases nothing; the backend is told either way.
void StopTimer(Form* form, int id) {
  form->timers.erase(id);
  if (form->backend && form->backend->timers_changed) form->backend->timers_changed(form);
}

}  // namespace deskui
