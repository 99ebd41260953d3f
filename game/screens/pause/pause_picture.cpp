/*
 * Turns the round's last drawn picture into a grey pause screen and shows it through GDI.
 * ShowPausePicture first checks that the GDI surface is one unpadded 240 x 320 16-bit buffer. It
 * then suspends the direct display, pushes the pause screen, and copies the surface into the
 * shell's saved buffer. Next it copies the round over the surface and greys it with
 * MakePausePicture. The surface's DC and pixels are left in WindowHooks for the pause window
 * procedure to paint from.
 */
#include "game/screens/pause/pause_picture.h"

#include <cstring>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/pixel.h"
#include "game/screens/common/screen_display.h"
#include "game/services/app_state.h"
#include "game/services/media_hooks.h"
#include "game/services/screen_table.h"
#include "game/services/window_procs.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/trace.h"

namespace {

constexpr const char* kResumeLine = "Click Any Place To Resume!";
constexpr int kResumeLineY = 270;
constexpr uint16_t kWhite = 0xFFFF;
// Task bar and start icon shown, input-panel button hidden.
constexpr ce::DWORD kShowShellBars = 0x19;
// Two bytes per 16-bit pixel: 480 bytes per 240-pixel row.
constexpr size_t kScreenRowBytes = kScreenWidth * 2;

// The surface's pixels as one 240 x 320 buffer; null when it has none or
// its rows are padded (the shell copies the saved screen back in one piece).
uint16_t* SurfacePixels() {
  if (Media.gdiSurface == nullptr || Media.gdiSurface->bits == nullptr || Media.gdiSurface->dc == nullptr)
    return nullptr;
  // Any padding or other pixel format is refused, because the two memcpy calls below copy the
  // screen as one block.
  if (Media.gdiSurface->width != kScreenWidth || Media.gdiSurface->height != kScreenHeight ||
      Media.gdiSurface->stride != static_cast<int32_t>(kScreenRowBytes) || Media.gdiSurface->bitsPerPixel != 16)
    return nullptr;
  return static_cast<uint16_t*>(Media.gdiSurface->bits);
}

}  // namespace

uint16_t PauseGrey(uint16_t pixel) {
  const PixelChannels c = SplitPixel(pixel);
  // Worked example: white (31, 63, 31) gives 310 / 32 = 9, 63 / 4 = 15 and 186 / 32 = 5, so g = 29
  // and the result is (29, 58, 29), slightly darker than white.
  const int g = (10 * c.r) / 32 + c.g / 4 + (6 * c.b) / 32;
  return MakePixel(g, 2 * g, g);
}

void MakePausePicture(uint16_t* pixels) {
  for (int i = 0; i < kScreenPixels; ++i) pixels[i] = PauseGrey(pixels[i]);
  // Without the font the picture stays grey but has no resume line.
  if (Media.verdanaFont == nullptr) return;
  int width = 0;
  int height = 0;
  MeasureString(Media.verdanaFont, &width, &height, kResumeLine);
  // Centred on the measured width: a 200-pixel line starts at x = 20.
  DrawString(Media.verdanaFont, pixels, kScreenWidth / 2 - width / 2, kResumeLineY, kWhite, kResumeLine);
}

bool ShowPausePicture(const uint16_t* round) {
  uint16_t* surface = SurfacePixels();
  uint16_t* saved = ScreenSavedBuffer();
  if (surface == nullptr || round == nullptr || saved == nullptr) {
    ce::Trace("pause unavailable");
    return false;
  }
  ce::GXSuspend();
  SwitchScreen(kScreenPause, kSwitchPush);
  // The surface is saved before it is overwritten, so the shell can copy it back on resume.
  std::memcpy(saved, surface, kScreenPixels * 2);
  std::memcpy(surface, round, kScreenPixels * 2);
  MakePausePicture(surface);
  // The hooks are set only after the picture is finished.
  WindowHooks.pausePictureDC = Media.gdiSurface->dc;
  WindowHooks.pausePicturePixels = surface;
  ce::SHFullScreen(App.mainWindow, kShowShellBars);
  ce::InvalidateRect(App.mainWindow, nullptr, false);
  ce::UpdateWindow(App.mainWindow);
  return true;
}
