#include "platform/desktop_ui/form_step.h"

#include <algorithm>
#include <vector>

#include "platform/ce/trace.h"

namespace deskui {

namespace {

using std::chrono::milliseconds;

Clock::time_point ScriptTime(size_t index) { return ProgramStart() + milliseconds(ScriptEvents()[index].at); }

void Close(Form* form, const char* why) {
  ce::Trace("dialog \"%s\" closed: %s", CaptionUtf8(form).c_str(), why);
  Dispatch(form, FormEventKind::kCommand, kCancelCommand);
  if (!form->ended) EndForm(form, kCancelCommand);
}

}  // namespace

void TakeDueShots(Form* form) {
  while (!ScriptSpent() && ScriptTime(ScriptCursor()) <= Clock::now() &&
         ScriptEvents()[ScriptCursor()].action == ce::headless::Action::Shot)
    ApplyNextScriptEvent(form);
}

Clock::time_point StepForm(Form* form, const StepState& state) {
  Clock::time_point now = Clock::now();
  Clock::time_point next = now + milliseconds(20);
  // While a handler waits in a message box, the form takes no further
  // events; only pictures of the screen are still taken.
  if (form->dispatching) {
    TakeDueShots(form);
    return next;
  }
  if (state.scripted_close && now - state.shown > milliseconds(kLongestForm)) {
    Close(form, "it ran too long");
    return now;
  }
  // Every due script event in order; each is one user action, so their
  // number bounds the loop.
  while (!form->ended && !ScriptSpent() && ScriptTime(ScriptCursor()) <= now) ApplyNextScriptEvent(form);
  if (!ScriptSpent()) next = std::min(next, ScriptTime(ScriptCursor()));

  // Timers fire at most once a step; one that fell behind is not caught up.
  std::vector<int> due;
  for (const auto& [id, timer] : form->timers)
    if (timer.due <= now) due.push_back(id);
  for (int id : due) {
    auto it = form->timers.find(id);
    if (form->ended || it == form->timers.end()) continue;
    it->second.due = std::max(it->second.due + milliseconds(it->second.period), now);
    Dispatch(form, FormEventKind::kTimer, id);
  }
  for (const auto& [id, timer] : form->timers) next = std::min(next, timer.due);

  if (!form->ended && state.scripted_close && ScriptSpent() && form->timers.empty()) {
    Clock::time_point last =
        ScriptEvents().empty() ? state.shown : std::max(state.shown, ScriptTime(ScriptEvents().size() - 1));
    if (now - last > milliseconds(1000)) Close(form, "the script has ended");
  }
  return next;
}

}  // namespace deskui
