// The keyboard's and a game controller's keys as the handheld's, the full
// screen chords, and the stick's pointer, without a window.
#include <gtest/gtest.h>

#include "platform/ce/window/window.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/stylus_pointer.h"

namespace {

using namespace ce::sdl;

// Keys with no handheld counterpart map to 0, and so does F11, which toggles full screen instead.
TEST(InputMap, KeyboardKeysAreTheHandheldsKeys) {
  const struct {
    SDL_Keycode key;
    int vk;
  } cases[] = {
      {SDLK_UP, ce::VK_UP},        {SDLK_DOWN, ce::VK_DOWN},     {SDLK_LEFT, ce::VK_LEFT},
      {SDLK_RIGHT, ce::VK_RIGHT},  {SDLK_z, ce::VK_APP1},        {SDLK_x, ce::VK_APP2},
      {SDLK_c, ce::VK_APP3},       {SDLK_RETURN, ce::VK_RETURN}, {SDLK_KP_ENTER, ce::VK_RETURN},
      {SDLK_BACKSPACE, ce::VK_BACK}, {SDLK_F11, 0},              {SDLK_q, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyToVk(c.key), c.vk) << SDL_GetKeyName(c.key);
}

TEST(InputMap, F11AndAltEnterSwitchFullScreenAndPlainEnterDoesNot) {
  // Return or keypad Enter with either Alt toggles full screen. Return without a modifier or with
  // Ctrl does not, and neither does Alt with another key.
  EXPECT_TRUE(IsFullScreenToggle(SDLK_F11, KMOD_NONE));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_RETURN, KMOD_LALT));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_RETURN, KMOD_RALT));
  EXPECT_TRUE(IsFullScreenToggle(SDLK_KP_ENTER, KMOD_LALT));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_NONE));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_RETURN, KMOD_LCTRL));
  EXPECT_FALSE(IsFullScreenToggle(SDLK_z, KMOD_LALT));
}

// Y and the right shoulder act as the stylus and map to no key; the left shoulder does neither.
TEST(InputMap, ControllerButtonsAreTheHandheldsKeysAndTheShoulderIsTheStylus) {
  const struct {
    SDL_GameControllerButton button;
    int vk;
    bool stylus;
  } cases[] = {
      {SDL_CONTROLLER_BUTTON_DPAD_UP, ce::VK_UP, false},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, ce::VK_DOWN, false},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, ce::VK_LEFT, false},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, ce::VK_RIGHT, false},
      {SDL_CONTROLLER_BUTTON_A, ce::VK_APP1, false},
      {SDL_CONTROLLER_BUTTON_B, ce::VK_APP2, false},
      {SDL_CONTROLLER_BUTTON_X, ce::VK_APP3, false},
      {SDL_CONTROLLER_BUTTON_START, ce::VK_RETURN, false},
      {SDL_CONTROLLER_BUTTON_Y, 0, true},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0, true},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ButtonToVk(c.button), c.vk) << SDL_GameControllerGetStringForButton(c.button);
    EXPECT_EQ(IsStylusButton(c.button), c.stylus) << SDL_GameControllerGetStringForButton(c.button);
  }
}

TEST(StylusPointer, AStickAtRestDoesNotMoveThePointer) {
  StylusPointer p;
  // A deflection exactly at the dead zone on both axes counts as rest.
  EXPECT_FALSE(StickMoves(kStickDeadZone, -kStickDeadZone));
  // MovePointer also treats 3000, -7000 as rest, even over a full second, so the pointer stays at
  // the centre, 120, 160.
  EXPECT_FALSE(MovePointer(&p, 3000, -7000, 1000));
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.y, 160);
}

TEST(StylusPointer, AStickHeldAllTheWayCrosses240PixelsASecondAndStopsAtTheEdge) {
  StylusPointer p;
  EXPECT_TRUE(StickMoves(32767, 0));
  // Full deflection covers 240 pixels a second, so 250 ms moves the pointer 60 pixels, from 120 to
  // 180.
  EXPECT_TRUE(MovePointer(&p, 32767, 0, 250));  // a quarter second: 60 pixels
  EXPECT_DOUBLE_EQ(p.x, 180);
  EXPECT_DOUBLE_EQ(p.y, 160);
  // Two seconds would carry it 480 pixels on each axis; instead it stops at x = 0 and y = 319, the
  // edges of the 240 by 320 screen.
  MovePointer(&p, -32768, 32767, 2000);  // far past the corner
  EXPECT_DOUBLE_EQ(p.x, 0);
  EXPECT_DOUBLE_EQ(p.y, 319);
}

}  // namespace
