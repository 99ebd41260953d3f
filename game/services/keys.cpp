#include "game/services/keys.h"

#include <cstring>

InputState UserInput;

namespace {

// The device reports a key that is down as all ones.
bool IsKeyDown(int keyCode) { return static_cast<uint16_t>(ce::GetAsyncKeyState(keyCode)) == 0xFFFF; }

}  // namespace

void PollKeys() {
  for (int k = 0; k < 255; ++k) {
    if (IsKeyDown(k)) {
      UserInput.keyStates[k] = UserInput.keyWasDown[k] == 1 ? kKeyHeld : kKeyPressed;
      UserInput.keyWasDown[k] = 1;
    } else {
      UserInput.keyStates[k] = UserInput.keyWasDown[k] == 1 ? kKeyReleased : kKeyUp;
      UserInput.keyWasDown[k] = 0;
    }
  }
}

uint8_t KeyState(uint32_t keyCode) { return UserInput.keyStates[keyCode & 0xFF]; }

void FlushInput() {
  std::memset(UserInput.keyStates, 0, sizeof UserInput.keyStates);
  // Input is discarded, with two exceptions. A quit request is posted
  // again so that the program still ends at the main loop. A paint request
  // is served: it is no input, and it would come back for as long as the
  // window stays unpainted, so discarding it would never empty the queue.
  bool quit = false;
  int quitCode = 0;
  ce::MSG msg;
  while (ce::PeekMessageW(&msg, nullptr, 0, 0, ce::PM_REMOVE)) {
    if (msg.message == ce::WM_QUIT) {
      quit = true;
      quitCode = static_cast<int>(msg.wParam);
    } else if (msg.message == ce::WM_PAINT) {
      ce::DispatchMessageW(&msg);
    }
  }
  if (quit) ce::PostQuitMessage(quitCode);
  // With the queue empty, the keys' present positions become the starting
  // point: a release that happened before the flush (but after the last
  // poll) is not reported by the next poll, and a key still held reads held.
  for (int k = 0; k < 255; ++k) UserInput.keyWasDown[k] = IsKeyDown(k) ? 1 : 0;
}

void ReadStylusPoint() {
  ce::POINT p{};
  if (ce::GetCursorPos(&p)) {
    UserInput.stylus.x = p.x;
    UserInput.stylus.y = p.y;
  }
}
