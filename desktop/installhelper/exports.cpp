// The four exports of the library.
#include "desktop/installhelper/connect_dialog.h"
#include "desktop/installhelper/guide_page.h"
#include "desktop/installhelper/installer_texts.h"
#include "desktop/installhelper/lodestep.h"
#include "desktop/installhelper/prepare_dialog.h"
#include "desktop/installhelper/wave_sound.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/trace.h"
#include "platform/desktop/dialogs.h"
#include "platform/desktop/shell.h"
#include "platform/desktop_ui/win_exec.h"

using namespace lodestep;

namespace {

// The codes WaitForConnectDevice returns, matching RunConnectDialog. The dialog can also return 0
// for cancelled.
constexpr int kConnected = 2;
constexpr int kFailed = 1;

// The installation program may not have set the dialogs up; the library's
// boxes and windows need them.
void ReadyDialogs() { desk::StartDialogs(); }

// The output device is closed when the library is unloaded.
struct WaveCloser {
  ~WaveCloser() { CloseWave(); }
} g_wave_closer;

}  // namespace

extern "C" {

__attribute__((visibility("default"))) int ExecExternal(ce::HWND parent, ce::LPCSTR, ce::LPCSTR commandLine) {
  ReadyDialogs();
  ce::UINT result = deskui::WinExec(commandLine, desk::SW_SHOW);
  ce::Trace("lodestep ExecExternal -> %u", result);
  // A WinExec result of 0, or of 2, 3 or 11 (file or path not found, bad format), gets a box. The
  // export returns 0 whatever happened.
  if (result == 0)
    ce::MessageBoxW(parent, kNoMemory, kErrorCaption, ce::MB_OK);
  else if (result == 2 || result == 3 || result == 11)
    ce::MessageBoxW(parent, kServicesNotFound, kErrorCaption, ce::MB_OK);
  return 0;
}

__attribute__((visibility("default"))) int WaitForConnectDevice(ce::HWND, ce::LPCSTR, ce::LPCSTR) {
  ReadyDialogs();
  int result = kFailed;
  // A handheld that is already connected gets the success sound and short animation, with no
  // dialog to cancel. Otherwise the waiting dialog decides, and a missing remote API fails at
  // once.
  switch (LookForHandheld()) {
    case FirstLook::kNoRemoteApi:
      result = kFailed;
      break;
    case FirstLook::kConnected:
      ce::Trace("lodestep sound 110 %s", PlayWave(ConnectedWaveResource()) ? "played" : "not played");
      ShowConnectedAnimation();
      result = kConnected;
      break;
    case FirstLook::kNotYet:
      result = RunConnectDialog(ReadConnectTiming());
      break;
  }
  ce::Trace("lodestep WaitForConnectDevice -> %d", result);
  return result;
}

__attribute__((visibility("default"))) int PrepareDevice(ce::HWND, ce::LPCSTR, ce::LPCSTR) {
  ReadyDialogs();
  // Any result of the prepare dialog other than 1 is reported as 0.
  int result = RunPrepareDialog(RemoteAccess()) == 1 ? 1 : 0;
  ce::Trace("lodestep PrepareDevice -> %d", result);
  return result;
}

__attribute__((visibility("default"))) int ShowLink(ce::HWND parent, ce::LPCSTR, ce::LPCSTR) {
  ReadyDialogs();
  // The outcome of the open is not looked at; ShowLink returns 0 regardless.
  desk::ShellExecuteW(parent, u"open", GuidePageUrl().c_str(), nullptr, nullptr, desk::SW_SHOWNORMAL);
  ce::Trace("lodestep ShowLink -> 0");
  return 0;
}

}  // extern "C"
