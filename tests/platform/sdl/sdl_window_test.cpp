// The real window under Xvfb (ctest starts this program through xvfb-run):
// the mouse reaches the stylus at several window sizes, F11 and Alt+Enter
// switch full screen, the keyboard and a (virtual) game controller give the
// handheld's keys and stylus, and the window's size is remembered.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ce/device.h"
#include "platform/ce/window/window.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_settings.h"

namespace {

using ce::host::Event;
using ce::host::EventKind;

class SdlWindowTest : public ::testing::Test {
 protected:
  // The display stays open between the tests' windows, as it does for the
  // game's one window: opening X11 again and again right after closing it
  // now and then fails here and SDL falls back to its offscreen driver.
  static void SetUpTestSuite() { SDL_InitSubSystem(SDL_INIT_VIDEO); }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
  void SetUp() override {
    std::filesystem::path dir = std::filesystem::absolute("sdl-device");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ce::SetDeviceRoot(dir.string());
  }
  void TearDown() override { Close(); }

  void Open(int scale) {
    std::string error;
    backend_ = ce::sdl::Create(scale, &error);
    ASSERT_NE(backend_, nullptr) << error;
    window_ = SDL_GetWindowFromID(1) ? SDL_GetWindowFromID(1) : nullptr;
    for (Uint32 id = 1; id < 16 && !window_; ++id) window_ = SDL_GetWindowFromID(id);
    ASSERT_NE(window_, nullptr);
    Drain();
  }
  void Close() {
    if (backend_) backend_->shutdown();
    backend_ = nullptr;
    window_ = nullptr;
  }

  // Every input event the backend has now, after the X server has had a
  // moment to answer.
  std::vector<Event> Drain(int settleMs = 50) {
    std::vector<Event> events;
    const Uint32 end = SDL_GetTicks() + settleMs;
    do {
      Event e;
      while (backend_->nextEvent(&e)) events.push_back(e);
      SDL_Delay(5);
    } while (SDL_GetTicks() < end);
    return events;
  }

  // Resizes the window and waits until the picture has been fitted to it.
  void Resize(int w, int h) {
    SDL_SetWindowSize(window_, w, h);
    const ce::sdl::Viewport want = ce::sdl::FitPicture(w, h);
    for (int i = 0; i < 100; ++i) {
      Drain(20);
      const ce::sdl::Viewport v = ce::sdl::CurrentViewport();
      if (v.scale == want.scale && v.x == want.x && v.y == want.y) return;
    }
    FAIL() << "the window did not become " << w << "x" << h;
  }

  void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }

  void PushKey(SDL_Keycode key, Uint16 mod, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(window_);
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
  }

  const ce::host::Backend* backend_ = nullptr;
  SDL_Window* window_ = nullptr;
};

TEST_F(SdlWindowTest, TheMouseTouchesTheSameScreenPointAtEveryWindowSizeAndNotInTheBars) {
  ASSERT_NO_FATAL_FAILURE(Open(2));
  const struct {
    int w, h;
  } sizes[] = {{480, 640}, {1000, 1400}, {1300, 700}};
  for (const auto& s : sizes) {
    Resize(s.w, s.h);
    const ce::sdl::Viewport v = ce::sdl::CurrentViewport();
    // The screen point (50, 60) is at picture corner + 50 and 60 scaled pixels.
    PushMouse(SDL_MOUSEBUTTONDOWN, v.x + 50 * v.scale, v.y + 60 * v.scale);
    PushMouse(SDL_MOUSEBUTTONUP, v.x + 239 * v.scale, v.y + 319 * v.scale);
    std::vector<Event> events = Drain();
    ASSERT_EQ(events.size(), 2u) << s.w << "x" << s.h;
    EXPECT_EQ(events[0].kind, EventKind::StylusDown);
    EXPECT_EQ(events[0].x, 50);
    EXPECT_EQ(events[0].y, 60);
    EXPECT_EQ(events[1].kind, EventKind::StylusUp);
    EXPECT_EQ(events[1].x, 239);
    EXPECT_EQ(events[1].y, 319);
    if (v.x > 0) {
      // A press in the bar beside the picture touches nothing.
      PushMouse(SDL_MOUSEBUTTONDOWN, v.x - 1, v.y + 10);
      PushMouse(SDL_MOUSEBUTTONUP, v.x - 1, v.y + 10);
      EXPECT_TRUE(Drain().empty()) << s.w << "x" << s.h;
    }
  }
}

// The colour of a window pixel, as the window's surface holds it.
SDL_Color WindowPixel(SDL_Window* window, int x, int y) {
  SDL_Surface* s = SDL_GetWindowSurface(window);
  Uint32 pixel = 0;
  std::memcpy(&pixel, static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
  SDL_Color c{};
  SDL_GetRGB(pixel, s->format, &c.r, &c.g, &c.b);
  return c;
}

TEST_F(SdlWindowTest, ThePictureIsDrawnAtTwiceItsSizeInTheMiddleWithBlackBarsBeside) {
  ASSERT_NO_FATAL_FAILURE(Open(2));
  Resize(1000, 700);  // scale 2 fits (480 x 640), at (260, 30)
  std::vector<uint16_t> picture(240 * 320, 0x001F);  // blue
  picture[20 * 240 + 10] = 0xF800;                   // one red pixel at (10, 20)
  backend_->present(picture.data());
  const struct {
    int x, y, r, g, b;
  } cases[] = {
      {260 + 20, 30 + 40, 255, 0, 0},    // the red pixel's square, its four window pixels
      {260 + 21, 30 + 41, 255, 0, 0},
      {260 + 22, 30 + 40, 0, 0, 255},    // the next pixel is blue
      {260, 30, 0, 0, 255},              // the picture's corners
      {260 + 479, 30 + 639, 0, 0, 255},
      {259, 300, 0, 0, 0},               // the bars left and right of it
      {260 + 480, 300, 0, 0, 0},
      {500, 29, 0, 0, 0},                // and above it
  };
  for (const auto& c : cases) {
    SDL_Color got = WindowPixel(window_, c.x, c.y);
    EXPECT_EQ(got.r, c.r) << c.x << "," << c.y;
    EXPECT_EQ(got.g, c.g) << c.x << "," << c.y;
    EXPECT_EQ(got.b, c.b) << c.x << "," << c.y;
  }
}

TEST_F(SdlWindowTest, F11AndAltEnterSwitchFullScreenAndAreNotHandheldKeys) {
  ASSERT_NO_FATAL_FAILURE(Open(2));
  EXPECT_FALSE(ce::sdl::IsFullScreen());
  PushKey(SDLK_F11, KMOD_NONE, true);
  PushKey(SDLK_F11, KMOD_NONE, false);
  EXPECT_TRUE(Drain().empty());
  EXPECT_TRUE(ce::sdl::IsFullScreen());
  EXPECT_TRUE(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP);
  PushKey(SDLK_RETURN, KMOD_LALT, true);
  std::vector<Event> events = Drain();
  EXPECT_FALSE(ce::sdl::IsFullScreen());
  for (const Event& e : events) EXPECT_NE(e.kind, EventKind::KeyDown);
  PushKey(SDLK_RETURN, KMOD_NONE, true);
  events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::KeyDown);
  EXPECT_EQ(events[0].vk, ce::VK_RETURN);
  EXPECT_FALSE(ce::sdl::IsFullScreen());
}

TEST_F(SdlWindowTest, TheWindowOpensAtTheSizeTheUserLeftItUnlessAScaleIsAskedFor) {
  ASSERT_NO_FATAL_FAILURE(Open(0));
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_EQ(w, 480);  // nothing remembered yet: twice the screen
  EXPECT_EQ(h, 640);
  Resize(777, 1000);
  Close();
  ce::sdl::WindowSettings saved = ce::sdl::LoadWindowSettings();
  EXPECT_EQ(saved.width, 777);
  EXPECT_EQ(saved.height, 1000);
  EXPECT_FALSE(saved.fullScreen);

  ASSERT_NO_FATAL_FAILURE(Open(0));
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_EQ(w, 777);
  EXPECT_EQ(h, 1000);
  Close();

  ASSERT_NO_FATAL_FAILURE(Open(1));
  SDL_GetWindowSize(window_, &w, &h);
  EXPECT_EQ(w, 240);
  EXPECT_EQ(h, 320);
}

TEST_F(SdlWindowTest, AGameControllerGivesTheHandheldsKeysAndAStylusPointer) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* pad = SDL_JoystickOpen(index);
  ASSERT_NE(pad, nullptr);
  ASSERT_NO_FATAL_FAILURE(Open(2));
  ASSERT_TRUE(SDL_IsGameController(index));

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  std::vector<Event> events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::KeyDown);
  EXPECT_EQ(events[0].vk, ce::VK_APP1);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
  events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::KeyUp);

  // The shoulder touches at the pointer, which starts mid-screen.
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_PRESSED);
  events = Drain();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, EventKind::StylusDown);
  EXPECT_EQ(events[0].x, 120);
  EXPECT_EQ(events[0].y, 160);
  // The stick held right drags the stylus right, 240 pixels a second.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  events = Drain(300);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, EventKind::StylusMove);
  EXPECT_GT(events.back().x, 150);
  EXPECT_EQ(events.back().y, 160);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_RELEASED);
  events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, EventKind::StylusUp);
  EXPECT_GT(events.back().x, 150);  // lifted where the stick left it

  Close();
  SDL_JoystickClose(pad);
  SDL_JoystickDetachVirtual(index);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
