// The shared input state: the hardware-key table polled once per frame and
// the last stylus point.
#pragma once

#include <cstdint>

#include "platform/ce/window/window.h"

// KeyStates values.
inline constexpr uint8_t kKeyUp = 0;
inline constexpr uint8_t kKeyHeld = 1;
inline constexpr uint8_t kKeyPressed = 2;
inline constexpr uint8_t kKeyReleased = 4;

struct StylusPos {
  int32_t x;
  int32_t y;
};

extern uint8_t KeyStates[256];
extern uint8_t KeyWasDown[256];
extern StylusPos StylusPoint;

// Refreshes KeyStates for codes 0-254 (255 is never polled and stays 0).
void PollKeys();

// The state of the key code's low 8 bits.
uint8_t KeyState(uint32_t keyCode);

// Forgets all key states and discards every waiting message, so nothing
// that happened before is acted on afterwards.
void FlushInput();

// Reads the cursor position into StylusPoint.
void ReadStylusPoint();
