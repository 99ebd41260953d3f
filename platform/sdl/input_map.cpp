/*
 * Maps SDL keyboard keys and controller buttons to handheld VK_ codes by scanning two constant
 * tables, with 0 for a key that has no row. It also recognises the full-screen toggle and the
 * stylus buttons, which the backend tests before it consults the tables.
 */
#include "platform/sdl/input_map.h"

#include "platform/ce/window/window.h"

namespace ce::sdl {

namespace {
struct KeyRow {
  SDL_Keycode key;
  int vk;
};
// The rows are searched in order, so the first row for a key wins; Return and keypad Enter both
// give VK_RETURN.
constexpr KeyRow kKeys[] = {
    {SDLK_UP, VK_UP},           {SDLK_DOWN, VK_DOWN},      {SDLK_LEFT, VK_LEFT},     {SDLK_RIGHT, VK_RIGHT},
    {SDLK_z, VK_APP1},          {SDLK_x, VK_APP2},         {SDLK_c, VK_APP3},        {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_BACKSPACE, VK_BACK}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_DELETE, VK_DELETE},
    {SDLK_HOME, VK_HOME},       {SDLK_END, VK_END},        {SDLK_TAB, VK_TAB},
};

struct ButtonRow {
  SDL_GameControllerButton button;
  int vk;
};
// The pad's face buttons in the handheld's order: A, B and X are its A, B
// and C; Start is its action key; Back is Escape, as on the keyboard.
constexpr ButtonRow kButtons[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_UP, VK_UP},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VK_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VK_LEFT},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VK_RIGHT},
    {SDL_CONTROLLER_BUTTON_A, VK_APP1},           {SDL_CONTROLLER_BUTTON_B, VK_APP2},
    {SDL_CONTROLLER_BUTTON_X, VK_APP3},           {SDL_CONTROLLER_BUTTON_START, VK_RETURN},
    {SDL_CONTROLLER_BUTTON_BACK, VK_ESCAPE},
};
}  // namespace

int KeyToVk(SDL_Keycode key) {
  for (const KeyRow& k : kKeys)
    if (k.key == key) return k.vk;
  return 0;
}

bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers) {
  if (key == SDLK_F11) return true;
  // Plain Enter is not a toggle and goes on to KeyToVk as VK_RETURN; KMOD_ALT accepts either Alt
  // key.
  return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

int ButtonToVk(SDL_GameControllerButton button) {
  for (const ButtonRow& b : kButtons)
    if (b.button == button) return b.vk;
  return 0;
}

bool IsStylusButton(SDL_GameControllerButton button) {
  // Neither button has a row in kButtons, so ButtonToVk gives 0 for them.
  return button == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER || button == SDL_CONTROLLER_BUTTON_Y;
}

}  // namespace ce::sdl
