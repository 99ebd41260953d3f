// The direct display: the frame buffer handed to the game is the emulated
// screen itself on the portrait panel, or a landscape panel's memory on the
// rotated one, copied upright onto the screen at each GXEndDraw.
#include "platform/ce/gx/gx.h"
#include <cstdlib>
#include <cstring>
#include <string>
#include "platform/ce/gdi/screen.h"
#include "platform/ce/window/host.h"

namespace ce {

namespace {
constexpr int kW = screen::kWidth, kH = screen::kHeight;

struct State {
  bool open = false, input = false, suspended = false, drawing = false;
  bool panelChosen = false;
  gx::Panel panel = gx::Panel::Portrait;
  // The rotated panel's memory: kW lines of kH pixels (a landscape panel).
  uint16_t rotated[kW * kH] = {};
} g;

// When the window system stops, the display is closed and the panel is
// chosen again from the environment.
void Reset() { g.open = g.input = g.suspended = g.drawing = g.panelChosen = false; }

gx::Panel Panel() {
  if (!g.panelChosen) {
    g.panelChosen = true;
    const char* p = std::getenv("TEEL_PANEL");
    g.panel = p && std::string(p) == "rotated" ? gx::Panel::Rotated : gx::Panel::Portrait;
  }
  return g.panel;
}
}  // namespace

namespace gx {
void SetPanel(Panel panel) {
  g.panelChosen = true;
  g.panel = panel;
}
}  // namespace gx

int GXOpenDisplay(HWND hwnd, DWORD) {
  if (!IsWindow(hwnd)) return 0;
  host::AddStopHook(Reset);
  g.open = true;
  g.suspended = false;
  g.drawing = false;
  return 1;
}

int GXCloseDisplay() {
  if (!g.open) return 0;
  g.open = false;
  g.drawing = false;
  return 1;
}

void* GXBeginDraw() {
  if (!g.open || g.suspended) return nullptr;
  g.drawing = true;
  if (Panel() == gx::Panel::Portrait) return screen::Pixels();
  // Portrait (0, 0) is the last pixel of the panel's first line.
  return g.rotated + (kH - 1);
}

int GXEndDraw() {
  if (!g.drawing) return 0;
  g.drawing = false;
  if (Panel() == gx::Panel::Rotated) {
    uint16_t* s = screen::Pixels();
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) s[y * kW + x] = g.rotated[x * kH + (kH - 1 - y)];
  }
  screen::MarkChanged();
  host::ShowScreen();
  return 1;
}

int GXOpenInput() {
  g.input = true;
  return 1;
}

int GXCloseInput() {
  g.input = false;
  return 1;
}

GXDisplayProperties GXGetDisplayProperties() {
  if (Panel() == gx::Panel::Rotated)
    return GXDisplayProperties{DWORD(kW), DWORD(kH), long(kH * 2), -2, 16, kfDirect | kfDirect565};
  return GXDisplayProperties{DWORD(kW), DWORD(kH), 2, long(kW * 2), 16, kfDirect | kfDirect565};
}

GXKeyList GXGetDefaultKeys(int options) {
  GXKeyList k{};
  k.vkUp = VK_UP;
  k.ptUp = POINT{120, 330};
  k.vkDown = VK_DOWN;
  k.ptDown = POINT{120, 350};
  k.vkLeft = VK_LEFT;
  k.ptLeft = POINT{100, 340};
  k.vkRight = VK_RIGHT;
  k.ptRight = POINT{140, 340};
  k.vkA = VK_APP1;
  k.ptA = POINT{20, 340};
  k.vkB = VK_APP2;
  k.ptB = POINT{60, 340};
  k.vkC = VK_APP3;
  k.ptC = POINT{180, 340};
  k.vkStart = VK_RETURN;
  k.ptStart = POINT{220, 340};
  if (options == GX_LANDSCAPEKEYS) {
    // Held turned, the pad's directions turn with it.
    k.vkUp = VK_RIGHT;
    k.vkRight = VK_DOWN;
    k.vkDown = VK_LEFT;
    k.vkLeft = VK_UP;
  }
  return k;
}

int GXSuspend() {
  g.suspended = true;
  g.drawing = false;
  return 1;
}

int GXResume() {
  g.suspended = false;
  return 1;
}

BOOL GXIsDisplayDRAMBuffer() { return Panel() == gx::Panel::Rotated ? TRUE : FALSE; }

}  // namespace ce
