// The SDL window, its picture and its input.
#include "platform/sdl/sdl_backend.h"
#include <SDL.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "platform/ce/text.h"
#include "platform/ce/window/window.h"
#include "platform/headless/png_file.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/picture_scale.h"
#include "platform/sdl/script_player.h"
#include "platform/sdl/stylus_pointer.h"
#include "platform/sdl/window_fit.h"
#include "platform/sdl/window_settings.h"

namespace ce::sdl {

namespace {
// While the stick moves the pointer, waits end this often to move it on.
constexpr DWORD kPointerStepMs = 16;
// A wait for ever still looks round once a second.
constexpr DWORD kLongestWait = 1000;
// The controller pointer: a cross this many window pixels from its centre.
constexpr int kPointerArm = 6;

struct State {
  SDL_Window* window = nullptr;
  ColourTable colours;
  Uint32 surfaceFormat = 0;
  Viewport view;
  bool barsStale = true;  // the window around the picture needs painting
  bool fullScreen = false;
  bool settingsChanged = false;
  bool buttonDown = false;
  bool shown = false;  // a picture has been presented
  std::vector<uint16_t> last = std::vector<uint16_t>(kScreenW * kScreenH, 0);
  SDL_GameController* controller = nullptr;
  StylusPointer pointer;
  bool pointerShown = false;
  Uint32 pointerTick = 0;
  ScriptPlayer script;
};

// Function-local, so that it exists when the window layer starts this
// backend during static initialisation.
State& S() {
  static State s;
  return s;
}

uint32_t MapColour(void* format, uint8_t r, uint8_t g, uint8_t b) {
  return SDL_MapRGB(static_cast<SDL_PixelFormat*>(format), r, g, b);
}

void DrawPointer(SDL_Surface* surface) {
  if (!S().pointerShown) return;
  int cx = 0, cy = 0;
  ScreenToWindow(S().view, int(S().pointer.x), int(S().pointer.y), &cx, &cy);
  const Uint32 colour = S().pointer.touching ? SDL_MapRGB(surface->format, 255, 64, 32)
                                             : SDL_MapRGB(surface->format, 255, 255, 255);
  SDL_Rect across = {cx - kPointerArm, cy - 1, 2 * kPointerArm + 1, 3};
  SDL_Rect down = {cx - 1, cy - kPointerArm, 3, 2 * kPointerArm + 1};
  SDL_FillRect(surface, &across, colour);
  SDL_FillRect(surface, &down, colour);
}

// Copies the last picture into the window. Only the picture's rectangle is
// sent to the display, unless the bars round it must be painted too.
void Show() {
  SDL_Surface* surface = SDL_GetWindowSurface(S().window);
  if (!surface) return;
  if (surface->format->BytesPerPixel != 4) return;  // every X and Wayland visual SDL picks is 32-bit
  if (surface->format->format != S().surfaceFormat || S().colours.empty()) {
    S().colours = MakeColourTable(MapColour, surface->format);
    S().surfaceFormat = surface->format->format;
  }
  S().view = FitPicture(surface->w, surface->h);
  const Viewport& v = S().view;
  if (S().barsStale) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  // The part of the picture that fits in a window smaller than the screen.
  if (v.w <= surface->w && v.h <= surface->h) {
    auto* dest = static_cast<uint8_t*>(surface->pixels) + size_t(v.y) * surface->pitch + size_t(v.x) * 4;
    ScalePicture(S().last.data(), S().colours, v.scale, dest, surface->pitch);
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  DrawPointer(surface);
  if (S().barsStale) {
    SDL_UpdateWindowSurface(S().window);
    S().barsStale = false;
  } else {
    SDL_Rect r = {v.x, v.y, std::min(v.w, surface->w), std::min(v.h, surface->h)};
    SDL_UpdateWindowSurfaceRects(S().window, &r, 1);
  }
}

void Present(const uint16_t* picture) {
  // A still screen presents the same picture frame after frame; the display
  // already shows it.
  if (S().shown && std::equal(picture, picture + kScreenW * kScreenH, S().last.begin())) return;
  S().last.assign(picture, picture + kScreenW * kScreenH);
  S().shown = true;
  Show();
}

void NoteWindowSize() {
  if (S().fullScreen) return;
  S().settingsChanged = true;
}

void ToggleFullScreen() {
  S().fullScreen = !S().fullScreen;
  SDL_SetWindowFullscreen(S().window, S().fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  S().settingsChanged = true;
  S().barsStale = true;
  Show();
}

void OpenController(int index) {
  if (S().controller || !SDL_IsGameController(index)) return;
  S().controller = SDL_GameControllerOpen(index);
  S().pointerTick = SDL_GetTicks();
}

void CloseController(SDL_JoystickID id) {
  if (!S().controller || SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(S().controller)) != id) return;
  SDL_GameControllerClose(S().controller);
  S().controller = nullptr;
  if (S().pointerShown) {
    S().pointerShown = false;
    Show();
  }
}

bool StickHeld() {
  if (!S().controller) return false;
  return StickMoves(SDL_GameControllerGetAxis(S().controller, SDL_CONTROLLER_AXIS_LEFTX),
                    SDL_GameControllerGetAxis(S().controller, SDL_CONTROLLER_AXIS_LEFTY));
}

void StylusAtPointer(host::EventKind kind, host::Event* out) {
  out->kind = kind;
  out->x = int(S().pointer.x);
  out->y = int(S().pointer.y);
}

// Moves the controller's pointer for the time since the last look; a
// pointer that touches reports the move as the stylus moving.
bool StepPointer(host::Event* out) {
  const Uint32 now = SDL_GetTicks();
  const Uint32 ms = now - S().pointerTick;
  S().pointerTick = now;
  if (!StickHeld()) return false;
  const bool moved = MovePointer(&S().pointer, SDL_GameControllerGetAxis(S().controller, SDL_CONTROLLER_AXIS_LEFTX),
                                 SDL_GameControllerGetAxis(S().controller, SDL_CONTROLLER_AXIS_LEFTY), ms);
  const bool appeared = !S().pointerShown;
  S().pointerShown = true;
  if (!moved && !appeared) return false;
  Show();
  if (!moved || !S().pointer.touching) return false;
  StylusAtPointer(host::EventKind::StylusMove, out);
  return true;
}

bool StylusButton(bool down, host::Event* out) {
  if (S().pointer.touching == down) return false;
  S().pointer.touching = down;
  S().pointerShown = true;
  Show();
  StylusAtPointer(down ? host::EventKind::StylusDown : host::EventKind::StylusUp, out);
  return true;
}

bool MouseButton(const SDL_MouseButtonEvent& b, host::Event* out) {
  if (b.button != SDL_BUTTON_LEFT) return false;
  const bool down = b.type == SDL_MOUSEBUTTONDOWN;
  int x = 0, y = 0;
  const bool inPicture = WindowToScreen(S().view, b.x, b.y, &x, &y);
  // A press in the bars round the picture touches nothing; a release
  // anywhere lifts a stylus that is down.
  if (down && !inPicture) return false;
  if (!down && !S().buttonDown) return false;
  S().buttonDown = down;
  out->kind = down ? host::EventKind::StylusDown : host::EventKind::StylusUp;
  out->x = x;
  out->y = y;
  return true;
}

bool Translate(const SDL_Event& e, host::Event* out) {
  switch (e.type) {
    case SDL_QUIT:
      out->kind = host::EventKind::Close;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return MouseButton(e.button, out);
    case SDL_MOUSEMOTION:
      // A stylus only moves while it touches the screen.
      if (!S().buttonDown) return false;
      out->kind = host::EventKind::StylusMove;
      WindowToScreen(S().view, e.motion.x, e.motion.y, &out->x, &out->y);
      return true;
    case SDL_KEYDOWN:
      if (IsFullScreenToggle(e.key.keysym.sym, e.key.keysym.mod)) {
        if (!e.key.repeat) ToggleFullScreen();
        return false;
      }
      [[fallthrough]];
    case SDL_KEYUP:
      if (int vk = KeyToVk(e.key.keysym.sym)) {
        out->kind = e.type == SDL_KEYDOWN ? host::EventKind::KeyDown : host::EventKind::KeyUp;
        out->vk = vk;
        return true;
      }
      return false;
    case SDL_TEXTINPUT:
      out->kind = host::EventKind::Text;
      out->text = Utf8ToWide(e.text.text);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      OpenController(e.cdevice.which);
      return false;
    case SDL_CONTROLLERDEVICEREMOVED:
      CloseController(e.cdevice.which);
      return false;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto button = SDL_GameControllerButton(e.cbutton.button);
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (IsStylusButton(button)) return StylusButton(down, out);
      if (int vk = ButtonToVk(button)) {
        out->kind = down ? host::EventKind::KeyDown : host::EventKind::KeyUp;
        out->vk = vk;
        return true;
      }
      return false;
    }
    case SDL_CONTROLLERAXISMOTION:
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) return StylusButton(e.caxis.value >= kTriggerPressed, out);
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        S().barsStale = true;
        NoteWindowSize();
        Show();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        S().barsStale = true;
        Show();
      }
      return false;
  }
  return false;
}

bool NextEvent(host::Event* out) {
  *out = host::Event{};
  if (S().script.Next(SDL_GetTicks(), S().last.data(), out)) return true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    *out = host::Event{};
    if (Translate(e, out)) return true;
  }
  *out = host::Event{};
  return StepPointer(out);
}

// How long a wait may last: to the next scripted event, and in short steps
// while the stick carries the pointer.
int WaitLimit(DWORD ms) {
  DWORD limit = std::min(ms, kLongestWait);
  limit = std::min(limit, S().script.MsToNext(SDL_GetTicks()));
  if (StickHeld()) limit = std::min(limit, kPointerStepMs);
  return int(limit);
}

bool Wait(DWORD ms) {
  SDL_WaitEventTimeout(nullptr, WaitLimit(ms));
  return true;
}

void IdleWait(DWORD ms) { SDL_WaitEventTimeout(nullptr, WaitLimit(ms)); }

bool Idle() { return true; }
int MessageBoxAnswer(LPCWSTR, LPCWSTR, UINT) { return 0; }
DWORD Now() { return DWORD(SDL_GetTicks()); }

void SetTitle(const std::string& title) {
  std::string t = "Teeline2 handheld";
  if (!title.empty()) t += " - " + title;
  SDL_SetWindowTitle(S().window, t.c_str());
}

void Raise() { SDL_RaiseWindow(S().window); }

void SaveSettings() {
  if (!S().settingsChanged || !S().window) return;
  WindowSettings w = LoadWindowSettings();
  w.fullScreen = S().fullScreen;
  if (!S().fullScreen) SDL_GetWindowSize(S().window, &w.width, &w.height);
  SaveWindowSettings(w);
  S().settingsChanged = false;
}

void Shutdown() {
  SaveSettings();
  if (S().controller) SDL_GameControllerClose(S().controller);
  if (S().window) SDL_DestroyWindow(S().window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER);
  S() = State{};
}

const host::Backend kBackend = {
    "sdl", Present, NextEvent, Wait, Idle, MessageBoxAnswer, Now, SetTitle, Raise, Shutdown, IdleWait,
};

// The size the window opens at: the scale asked for; else the size the
// user left it at; else twice the handheld's screen.
void OpeningSize(int scale, const WindowSettings& remembered, int* w, int* h) {
  if (scale <= 0 && remembered.width > 0) {
    *w = remembered.width;
    *h = remembered.height;
    return;
  }
  WindowSizeForScale(scale > 0 ? scale : kDefaultScale, w, h);
}
}  // namespace

const host::Backend* Create(int scale, std::string* error, const std::string& script) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (error)
      *error = std::string("cannot open the display (") + SDL_GetError() + "); `cedev run --headless` runs without one";
    return nullptr;
  }
  // Without a display SDL may fall back to a driver that shows nothing; that
  // would run the game unseen, so it counts as no display unless asked for.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string d = driver ? driver : "";
  if ((d == "offscreen" || d == "dummy" || d == "evdev") && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (error) *error = "no display to show the window on (" + d + "); `cedev run --headless` runs without one";
    return nullptr;
  }
  if (!S().script.Load(script, error)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The window's own pixels, sent to the X server through shared memory:
  // for a picture this small that costs less than a GL texture, and SDL's
  // probe for a fast GL alone maps some 55 MB of a software GL stack where
  // no GPU is. SDL_FRAMEBUFFER_ACCELERATION=1 in the environment still asks
  // for the GL path.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A game controller is welcome but not needed.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  const WindowSettings remembered = LoadWindowSettings();
  int w = 0, h = 0;
  OpeningSize(scale, remembered, &w, &h);
  S().window = SDL_CreateWindow("Teeline2 handheld", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  if (!S().window || !SDL_GetWindowSurface(S().window)) {
    if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
    Shutdown();
    return nullptr;
  }
  SDL_SetWindowMinimumSize(S().window, kScreenW, kScreenH);
  if (scale <= 0 && remembered.fullScreen) {
    S().fullScreen = true;
    SDL_SetWindowFullscreen(S().window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
  S().script.Start(SDL_GetTicks());
  SDL_StartTextInput();
  Show();
  return &kBackend;
}

bool IsFullScreen() { return S().fullScreen; }
Viewport CurrentViewport() { return S().view; }

}  // namespace ce::sdl
