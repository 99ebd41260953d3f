// One step of a running form, the same for both backends: due script events,
// due timers, and the closing of a form that nothing can end any more.
#pragma once

#include "platform/desktop_ui/form_internal.h"

namespace deskui {

struct StepState {
  Clock::time_point shown;
  bool scripted_close = true;  // close when the script is spent and no timer runs
};

// Returns the time of the next thing due (at most 20 ms ahead).
Clock::time_point StepForm(Form* form, const StepState& state);
// Takes the script's due screen pictures, and nothing else.
void TakeDueShots(Form* form);

}  // namespace deskui
