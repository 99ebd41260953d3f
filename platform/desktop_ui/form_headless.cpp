// The headless backend: no window; the form lives in its state alone and is
// driven by its timers and the script.
#include <thread>

#include "platform/desktop_ui/form_step.h"

namespace deskui {

int RunHeadless(Form* form) {
  static const FormBackend kNoWidgets{};
  form->backend = &kNoWidgets;
  StepState state{Clock::now(), true};
  Dispatch(form, FormEventKind::kInit, 0);
  // Bounded by kLongestForm: StepForm closes the form when it runs too long.
  while (!form->ended) {
    Clock::time_point next = StepForm(form, state);
    std::this_thread::sleep_until(next);
  }
  return form->code;
}

}  // namespace deskui
