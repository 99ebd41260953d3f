#include "game/app/startup.h"

#include "game/app/game_hooks.h"
#include "game/app/screen_lists.h"
#include "game/app/start_screen.h"
#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/error_report.h"
#include "game/services/media_hooks.h"
#include "game/services/screen_table.h"
#include "game/services/text_entry.h"
#include "game/services/window_procs.h"
#include "platform/ce/trace.h"

namespace {

void Shutdown() {
  ce::Trace("shell shutdown");
  ReleaseGdiSurface();
  FreeDisplayBuffers(&Display);
  CloseGameDisplay();
  StopShellSound();
  FreeSoundBlock();
  ReleaseShellFonts();
  if (GameHookSlots.releaseGameState != nullptr) GameHookSlots.releaseGameState();
}

}  // namespace

ce::ATOM RegisterMainClass(ce::HINSTANCE instance, const ce::WCHAR* className) {
  ce::WNDCLASSW wc{};
  wc.style = ce::CS_HREDRAW | ce::CS_VREDRAW;
  wc.lpfnWndProc = StandardWndProc;
  wc.cbClsExtra = 0;
  wc.cbWndExtra = 0;
  wc.hInstance = instance;
  wc.hIcon = nullptr;  // the handheld build carries no icon resources
  wc.hCursor = nullptr;
  wc.hbrBackground = reinterpret_cast<ce::HBRUSH>(ce::GetStockObject(ce::BLACK_BRUSH));
  wc.lpszMenuName = nullptr;
  wc.lpszClassName = className;
  return ce::RegisterClassW(&wc);
}

int CreateMainWindow(ce::HINSTANCE instance, int) {
  App.instance = instance;
  ce::HWND window = ce::CreateWindowExW(0, kMainClassName, kMainClassName, ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 240,
                                        320, nullptr, nullptr, instance, nullptr);
  if (!ce::IsWindow(window)) return 0;
  App.mainWindow = window;
  ce::SetWindowTextW(App.mainWindow, kMainClassName);
  ce::ShowWindow(App.mainWindow, ce::SW_SHOWNORMAL);
  ce::SHFullScreen(App.mainWindow, kHideShellBars);
  ce::InvalidateRect(App.mainWindow, nullptr, true);
  ce::UpdateWindow(App.mainWindow);
  return 1;
}

int WinMain(ce::HINSTANCE instance, ce::HINSTANCE previous, ce::WCHAR* commandLine, int showCommand) {
  // Only one copy runs: a second start brings the first forward and ends.
  ce::HWND running = ce::FindWindowW(kMainClassName, nullptr);
  if (running != nullptr) {
    ce::SetForegroundWindow(running);
    return 0;
  }
  if (previous == nullptr && RegisterMainClass(instance, kMainClassName) == 0) return 0;
  if (!CreateMainWindow(instance, showCommand)) return 0;
  App.errorOwner = App.mainWindow;

  if (GameHookSlots.loadScoreLibrary != nullptr) GameHookSlots.loadScoreLibrary();
  ReadGamePaths();
  StartShellSound(instance, App.mainWindow);
  CreateGdiSurface(App.mainWindow);
  ExtractSoundBlock(App.dataFilePath);
  LoadShellFonts(App.dataDir);
  FillScreenTable(ScreenListSource);
  if (GameHookSlots.startGameState != nullptr) GameHookSlots.startGameState(App.mainWindow);

  OpenGameDisplay(App.mainWindow);
  ReadDisplayProperties(&Display, ce::GX_NORMALKEYS);
  AllocBackBuffer(&Display);
  AllocSavedScreen(&Display);
  if (Display.backBuffer == nullptr || Display.savedScreen == nullptr) {
    // Every screen draws into these buffers: without them the game
    // cannot run, so it says so and ends instead of writing through null.
    ReportError("Memory Not Enough");
    Shutdown();
    return 0;
  }
  PresentBackBuffer();
  SwitchScreen(FirstScreen(commandLine), kSwitchPlain);

  if (!RunMainLoop()) {
    // Ended by the quit message: none of the shutdown steps run, but the
    // mixer's thread must not outlive the program.
    StopShellSound();
    return 0;
  }
  Shutdown();
  return 0;
}
