/*
 * Runs the preparation dialog: a worker thread cleans the previous version off the handheld while
 * a timer sweeps the progress bar and polls for the worker's end. Two auto-reset events link them.
 * "cancel" is set by the Cancel button and again after the form closes. The worker sets
 * "threadend" when it returns. The worker is joined before both events are closed.
 */
#include "desktop/installhelper/prepare_dialog.h"

#include <atomic>
#include <thread>

#include "desktop/installhelper/installer_texts.h"
#include "platform/desktop/event.h"
#include "platform/desktop_ui/form.h"

namespace lodestep {

namespace {

constexpr int kTimer = 1;
constexpr unsigned kTickMs = 100;
// At 4 per 100 ms tick, the bar goes from 0 to 100 in 25 ticks, about 2.5 s, before it wraps.
constexpr int kStep = 4;
// Cancel waits for the worker, which looks at "cancel" between every step;
// a remote call that hangs must still not hold the dialog for ever.
constexpr ce::DWORD kWorkerStopMs = 30000;

deskui::FormSpec PrepareSpec() {
  deskui::FormSpec spec;  // dialog 111: no caption
  spec.trace_name = "prepare device";
  spec.width = 300;
  spec.height = 104;
  spec.controls = {
      {deskui::ControlKind::kLabel, -1, 14, 12, 272, 18, kPrepareText},
      {deskui::ControlKind::kProgress, kProgressId, 14, 38, 272, 16, u""},
      {deskui::ControlKind::kButton, kCancelId, 110, 66, 80, 26, kCancelText},
  };
  return spec;
}

}  // namespace

int RunPrepareDialog(const HandheldAccess& access) {
  ce::HANDLE cancel = desk::CreateEventW(nullptr, ce::FALSE, ce::FALSE, u"cancel");
  ce::HANDLE thread_end = desk::CreateEventW(nullptr, ce::FALSE, ce::FALSE, u"threadend");
  if (!cancel || !thread_end) {
    if (cancel) ce::CloseHandle(cancel);
    if (thread_end) ce::CloseHandle(thread_end);
    return 0;
  }
  // The timer reads this only after "threadend" is set, by which point the worker has stored its
  // result.
  std::atomic<CleanEnd> end{CleanEnd::kFailed};
  std::thread worker;
  int progress = 0;
  int code = deskui::RunForm(PrepareSpec(), [&](deskui::Form* form, const deskui::FormEvent& event) {
    switch (event.kind) {
      case deskui::FormEventKind::kInit:
        worker = std::thread([&] {
          auto cancelled = [&] { return desk::WaitForSingleObject(cancel, 0) == ce::WAIT_OBJECT_0; };
          end = CleanPreviousVersion(access, cancelled).end;
          // Every way out of the worker says so, or the dialog would wait for ever.
          desk::SetEvent(thread_end);
        });
        deskui::StartTimer(form, kTimer, kTickMs);
        break;
      case deskui::FormEventKind::kTimer:
        // 96 goes to 100, and the next tick goes to 0 because 104 exceeds 100.
        progress = progress + kStep > 100 ? 0 : progress + kStep;
        deskui::SetProgress(form, kProgressId, progress);
        if (desk::WaitForSingleObject(thread_end, 0) == ce::WAIT_OBJECT_0)
          deskui::EndForm(form, end.load() == CleanEnd::kFinished ? 1 : 0);
        break;
      case deskui::FormEventKind::kCommand:
        if (event.id == kCancelId) {
          desk::SetEvent(cancel);
          desk::WaitForSingleObject(thread_end, kWorkerStopMs);
          deskui::EndForm(form, 2);
        }
        break;
    }
  });
  // Also needed when the form closed without Cancel, so a running worker stops at its next check
  // before the join.
  desk::SetEvent(cancel);
  if (worker.joinable()) worker.join();
  ce::CloseHandle(cancel);
  ce::CloseHandle(thread_end);
  return code;
}

}  // namespace lodestep
