// The shared input state: the hardware-key table polled once per frame and
// the last stylus point.
#pragma once

#include <cstdint>

#include "platform/ce/window/window.h"

// UserInput.keyStates values.
inline constexpr uint8_t kKeyUp = 0;
inline constexpr uint8_t kKeyHeld = 1;
inline constexpr uint8_t kKeyPressed = 2;
inline constexpr uint8_t kKeyReleased = 4;

struct StylusPos {
  int32_t x;
  int32_t y;
};

struct InputState {
  uint8_t keyStates[256] = {};
  uint8_t keyWasDown[256] = {};
  StylusPos stylus = {0, 0};
};

// The device has one set of keys and one stylus.
extern InputState UserInput;

// Refreshes UserInput.keyStates for codes 0-254 (255 is never polled and stays 0).
void PollKeys();

// The state of the key code's low 8 bits.
uint8_t KeyState(uint32_t keyCode);

// Forgets all key states and discards every waiting message, so nothing
// that happened before is acted on afterwards.
void FlushInput();

// Reads the cursor position into UserInput.stylus.
void ReadStylusPoint();
