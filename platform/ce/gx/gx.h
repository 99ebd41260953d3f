// The direct display and input interface for games: the frame buffer of the
// emulated screen with its pitches, display properties, the default key list,
// and suspend/resume around system windows.
#pragma once
#include "platform/ce/types.h"
#include "platform/ce/window/window.h"

namespace ce {

struct GXDisplayProperties {
  DWORD cxWidth;
  DWORD cyHeight;
  long cbxPitch;
  long cbyPitch;  // bytes to the next pixel in x / the next line in y
  long cBPP;
  DWORD ffFormat;
};
constexpr DWORD kfLandscape = 0x8, kfPalette = 0x10, kfDirect = 0x20, kfDirect555 = 0x40, kfDirect565 = 0x80,
                kfDirect888 = 0x100, kfDirect444 = 0x200, kfDirectInverted = 0x400;

struct GXKeyList {
  short vkUp;
  POINT ptUp;
  short vkDown;
  POINT ptDown;
  short vkLeft;
  POINT ptLeft;
  short vkRight;
  POINT ptRight;
  short vkA;
  POINT ptA;
  short vkB;
  POINT ptB;
  short vkC;
  POINT ptC;
  short vkStart;
  POINT ptStart;
};

constexpr DWORD GX_FULLSCREEN = 0x01;
constexpr int GX_NORMALKEYS = 0x02, GX_LANDSCAPEKEYS = 0x03;

int GXOpenDisplay(HWND hwnd, DWORD flags);
int GXCloseDisplay();
// The frame buffer, or null when the display is not open or is suspended.
void* GXBeginDraw();
// Shows what was drawn. Returns 1, or 0 when no GXBeginDraw preceded it.
int GXEndDraw();
int GXOpenInput();
int GXCloseInput();
GXDisplayProperties GXGetDisplayProperties();
GXKeyList GXGetDefaultKeys(int options);
int GXSuspend();
int GXResume();
BOOL GXIsDisplayDRAMBuffer();

namespace gx {
// The panel the frame buffer is laid out for. `Rotated` is a landscape
// panel mounted turned: its x pitch is a line of the panel and its y pitch
// is -2, so a present routine must honour both pitches; the picture is
// still shown upright. Chosen by TEEL_PANEL=rotated, or by this setter.
enum class Panel { Portrait, Rotated };
void SetPanel(Panel panel);
}  // namespace gx

}  // namespace ce
