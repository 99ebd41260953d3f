/*
 * Runs the two connection windows on the desktop form library, both laid out by ConnectSpec and
 * repainted by composing the animation picture on each kTickMs timer tick. In the waiting dialog,
 * a worker thread runs WaitForHandheld and the UI thread reads the worker's status through an
 * atomic. The UI thread passes that status to AnimationTick and ends the form with the code that
 * comes back. Cancel only signals the event the worker waits on. After the form returns, the event
 * is signalled again and the worker joined, whatever closed the form.
 */
#include "desktop/installhelper/connect_dialog.h"

#include <atomic>
#include <thread>

#include "desktop/installhelper/connect_picture.h"
#include "desktop/installhelper/installer_texts.h"
#include "platform/desktop/event.h"
#include "platform/desktop_ui/form.h"

namespace lodestep {

namespace {

constexpr int kWindowSize = 350;
constexpr int kAnimationTimer = 1;
constexpr int kClosingTimer = 2;
// Twenty ticks of kTickMs (50 ms) keep the success picture up for about one second.
constexpr int kShownConnectedTicks = 20;

deskui::FormSpec ConnectSpec(const char16_t* caption, bool with_cancel) {
  deskui::FormSpec spec;
  spec.caption = caption;
  spec.trace_name = "connected";
  spec.width = kWindowSize;
  spec.height = kWindowSize;
  // Centred across, 20 pixels above the middle (as far as the window allows).
  int y = (kWindowSize - kPictureHeight) / 2 - 20;
  spec.controls.push_back(deskui::ControlSpec{deskui::ControlKind::kPicture, kPictureId,
                                              (kWindowSize - kPictureWidth) / 2, y < 0 ? 0 : y, kPictureWidth,
                                              kPictureHeight, u""});
  // The Cancel button is 80 x 24, placed 10 pixels from the right edge and 30 above the bottom.
  if (with_cancel)
    spec.controls.push_back(deskui::ControlSpec{deskui::ControlKind::kButton, kCancelId, kWindowSize - 10 - 80,
                                                kWindowSize - 30, 80, 24, kCancelText});
  return spec;
}

void Paint(deskui::Form* form, const ConnectAnimation& animation) {
  Bitmap picture = ComposeConnectPicture(animation);
  deskui::SetPicture(form, kPictureId, picture.pixels.data(), picture.width, picture.height);
}

}  // namespace

// The state starts as success, so the check-mark sprite is drawn from the first paint. The form
// ends with 2 (connected) after kShownConnectedTicks timer events.
void ShowConnectedAnimation() {
  ConnectAnimation animation;
  animation.success = true;
  int ticks = 0;
  deskui::RunForm(ConnectSpec(u"", false), [&](deskui::Form* form, const deskui::FormEvent& event) {
    if (event.kind == deskui::FormEventKind::kInit) {
      Paint(form, animation);
      deskui::StartTimer(form, kAnimationTimer, kTickMs);
    } else if (event.kind == deskui::FormEventKind::kTimer && ++ticks >= kShownConnectedTicks) {
      deskui::EndForm(form, 2);
    }
  });
}

int RunConnectDialog(const ConnectTiming& timing) {
  // An auto-reset event that starts unsignalled. If it cannot be made, the dialog reports 1
  // (failed) without being shown.
  ce::HANDLE cancel = desk::CreateEventW(nullptr, ce::FALSE, ce::FALSE, nullptr);
  if (!cancel) return 1;
  // The worker and the dialog share only the cancel event and this word.
  std::atomic<ConnectStatus> status{ConnectStatus::kWaiting};
  // The worker captures cancel and status by reference; both live until the join below.
  std::thread worker;
  ConnectAnimation animation;
  int code =
      deskui::RunForm(ConnectSpec(kConnectCaption, true), [&](deskui::Form* form, const deskui::FormEvent& event) {
        switch (event.kind) {
          case deskui::FormEventKind::kInit:
            worker = std::thread([&] { status = WaitForHandheld(cancel, timing); });
            Paint(form, animation);
            deskui::StartTimer(form, kAnimationTimer, kTickMs);
            break;
          case deskui::FormEventKind::kCommand:
            // Cancel only asks the worker to stop; its status ends the dialog.
            if (event.id == kCancelId) desk::SetEvent(cancel);
            break;
          case deskui::FormEventKind::kTimer:
            // The closing timer is started only after the success ticks have run, and it ends the
            // form with 2 (connected).
            if (event.id == kClosingTimer) {
              deskui::EndForm(form, 2);
            } else {
              // A cancelled, failed or timed-out status ends the form at once with 0 or 1, without
              // another paint.
              TickResult tick = AnimationTick(&animation, status.load());
              if (tick.end) {
                deskui::EndForm(form, tick.code);
                break;
              }
              Paint(form, animation);
              // Swapping the timers freezes the success picture for kClosingMs (1500 ms) before
              // the form ends.
              if (tick.start_closing) {
                deskui::StopTimer(form, kAnimationTimer);
                deskui::StartTimer(form, kClosingTimer, kClosingMs);
              }
            }
            break;
        }
      });
  // A dialog closed from outside (the script's time limit) still stops the worker.
  desk::SetEvent(cancel);
  // joinable is false when the form never delivered its init event, because then no worker was
  // started.
  if (worker.joinable()) worker.join();
  ce::CloseHandle(cancel);
  return code;
}

}  // namespace lodestep
