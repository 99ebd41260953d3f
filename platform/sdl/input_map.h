// What the computer's keyboard and a game controller are on the handheld:
// its hardware keys and, for the controller, a stylus pointer. Tables only,
// no window: tested without a display.
#pragma once
#include <SDL.h>

namespace ce::sdl {

// The handheld key (a VK_ code) for a keyboard key, or 0 for none.
int KeyToVk(SDL_Keycode key);

// F11, or Enter with Alt held: switch between a window and full screen.
// Such a press is not a key of the handheld.
bool IsFullScreenToggle(SDL_Keycode key, Uint16 modifiers);

// The handheld key for a controller button, or 0 for none.
int ButtonToVk(SDL_GameControllerButton button);

// The controller buttons that press the stylus at the pointer.
bool IsStylusButton(SDL_GameControllerButton button);

// A trigger pulled this far (of 32767) presses the stylus too.
inline constexpr int kTriggerPressed = 16000;

}  // namespace ce::sdl
