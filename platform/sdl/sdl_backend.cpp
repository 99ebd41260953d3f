// The SDL window, its picture and its input.
#include "platform/sdl/sdl_backend.h"
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <vector>
#include "platform/ce/text.h"
#include "platform/ce/window/window.h"

namespace ce::sdl {

namespace {
constexpr int kW = 240, kH = 320;

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int scale = 2;
  bool buttonDown = false;
  std::vector<uint16_t> last = std::vector<uint16_t>(kW * kH, 0);
};

// Function-local, so that it exists when the window layer starts this
// backend during static initialisation.
State& S() {
  static State s;
  return s;
}

struct KeyMap {
  SDL_Keycode key;
  int vk;
};
constexpr KeyMap kKeys[] = {
    {SDLK_UP, VK_UP},           {SDLK_DOWN, VK_DOWN},      {SDLK_LEFT, VK_LEFT},     {SDLK_RIGHT, VK_RIGHT},
    {SDLK_z, VK_APP1},          {SDLK_x, VK_APP2},         {SDLK_c, VK_APP3},        {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_BACKSPACE, VK_BACK}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_DELETE, VK_DELETE},
    {SDLK_HOME, VK_HOME},       {SDLK_END, VK_END},        {SDLK_TAB, VK_TAB},
};

void Show() {
  SDL_UpdateTexture(S().texture, nullptr, S().last.data(), kW * 2);
  SDL_RenderClear(S().renderer);
  SDL_RenderCopy(S().renderer, S().texture, nullptr, nullptr);
  SDL_RenderPresent(S().renderer);
}

void Present(const uint16_t* picture) {
  S().last.assign(picture, picture + kW * kH);
  Show();
}

int Clamp(int v, int hi) { return std::clamp(v, 0, hi - 1); }

bool NextEvent(host::Event* out) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    *out = host::Event{};
    switch (e.type) {
      case SDL_QUIT:
        out->kind = host::EventKind::Close;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        S().buttonDown = e.type == SDL_MOUSEBUTTONDOWN;
        out->kind = S().buttonDown ? host::EventKind::StylusDown : host::EventKind::StylusUp;
        out->x = Clamp(e.button.x / S().scale, kW);
        out->y = Clamp(e.button.y / S().scale, kH);
        return true;
      case SDL_MOUSEMOTION:
        // A stylus only moves while it touches the screen.
        if (!S().buttonDown) break;
        out->kind = host::EventKind::StylusMove;
        out->x = Clamp(e.motion.x / S().scale, kW);
        out->y = Clamp(e.motion.y / S().scale, kH);
        return true;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        for (auto& k : kKeys)
          if (k.key == e.key.keysym.sym) {
            out->kind = e.type == SDL_KEYDOWN ? host::EventKind::KeyDown : host::EventKind::KeyUp;
            out->vk = k.vk;
            return true;
          }
        break;
      case SDL_TEXTINPUT:
        out->kind = host::EventKind::Text;
        out->text = Utf8ToWide(e.text.text);
        return true;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED) Show();
        break;
    }
  }
  return false;
}

bool Wait(DWORD ms) {
  SDL_WaitEventTimeout(nullptr, ms == host::kWaitForever ? 1000 : int(std::min<DWORD>(ms, 1000)));
  return true;
}

bool Idle() { return true; }
int MessageBoxAnswer(LPCWSTR, LPCWSTR, UINT) { return 0; }
DWORD Now() { return DWORD(SDL_GetTicks()); }

void SetTitle(const std::string& title) {
  std::string t = "Teeline2 handheld";
  if (!title.empty()) t += " - " + title;
  SDL_SetWindowTitle(S().window, t.c_str());
}

void Raise() { SDL_RaiseWindow(S().window); }

void Shutdown() {
  if (S().texture) SDL_DestroyTexture(S().texture);
  if (S().renderer) SDL_DestroyRenderer(S().renderer);
  if (S().window) SDL_DestroyWindow(S().window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  S() = State{};
}

const host::Backend kBackend = {
    "sdl", Present, NextEvent, Wait, Idle, MessageBoxAnswer, Now, SetTitle, Raise, Shutdown,
};
}  // namespace

const host::Backend* Create(int scale, std::string* error) {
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
    if (error) *error = "no display to show the window on; `cedev run --headless` runs without one";
    return nullptr;
  }
  S().scale = scale;
  S().window = SDL_CreateWindow("Teeline2 handheld", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW * scale,
                                kH * scale, SDL_WINDOW_SHOWN);
  if (S().window) S().renderer = SDL_CreateRenderer(S().window, -1, 0);
  if (S().window && !S().renderer) S().renderer = SDL_CreateRenderer(S().window, -1, SDL_RENDERER_SOFTWARE);
  if (S().renderer)
    S().texture = SDL_CreateTexture(S().renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kW, kH);
  if (!S().texture) {
    if (error) *error = std::string("cannot open the window: ") + SDL_GetError();
    Shutdown();
    return nullptr;
  }
  SDL_StartTextInput();
  Show();
  return &kBackend;
}

}  // namespace ce::sdl
