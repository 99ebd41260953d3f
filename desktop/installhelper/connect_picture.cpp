/*
 * Keeps the connection animation's state and draws its frames. AnimationTick advances a
 * ConnectAnimation once per timer tick from the worker's status and tells the dialog whether to
 * end or start closing. ComposeConnectPicture lays the fixed bitmaps onto a 200 x 312 light-gray
 * picture, then places either the moving search sprite or the check-mark sprite, then the
 * handheld. The bitmaps 101-108 are drawn in code with the bitmap helpers.
 */
#include "desktop/installhelper/connect_picture.h"

#include <algorithm>

namespace lodestep {

namespace {

constexpr uint32_t kLightGray = 0xC0C0C0;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
// The search sprite moves during the first kMoveTicks ticks of each cycle. kSuccessTicks ticks of
// the success picture pass before closing starts.
constexpr int kMoveTicks = 20;
constexpr int kCycleTicks = 30;
constexpr int kSuccessTicks = 30;
constexpr int kSpriteSize = 44;

Bitmap Desktop() {  // 101: the desktop computer
  Bitmap b(100, 147, kLightGray);
  FillRoundRect(&b, 6, 8, 88, 68, 5, 0x404850);
  FillRect(&b, 12, 14, 76, 54, 0x2F6DB5);
  FillRect(&b, 12, 14, 76, 8, 0x5B8FD0);
  FillRect(&b, 42, 76, 16, 10, 0x606870);
  FillRoundRect(&b, 24, 86, 52, 7, 3, 0x505860);
  FillRoundRect(&b, 4, 104, 92, 18, 3, 0x707880);
  for (int row = 0; row < 3; ++row)
    for (int key = 0; key < 11; ++key) FillRect(&b, 8 + key * 8, 107 + row * 5, 6, 3, 0xD8DCE0);
  return b;
}

Bitmap Cable() {  // 102: the cable from the computer to the cradle
  Bitmap b(99, 41, kLightGray);
  ThickLine(&b, 0, 12, 46, 12, 4, 0x303030);
  ThickLine(&b, 46, 12, 50, 40, 4, 0x303030);
  return b;
}

Bitmap Cradle() {  // 103: the cradle
  Bitmap b(99, 103, kLightGray);
  FillRoundRect(&b, 12, 60, 76, 34, 6, 0x383C42);
  FillRect(&b, 22, 62, 56, 6, 0x22252A);
  FillEllipse(&b, 70, 80, 8, 8, 0x44CC44);
  return b;
}

Bitmap HandheldImage() {  // 104: the handheld standing in the cradle
  // Over a black ground the image's OR leaves the target's pixels as they are outside the
  // handheld.
  Bitmap b(99, 103, kBlack);
  FillRoundRect(&b, 26, 0, 48, 70, 6, 0xA8B0B8);
  FillRect(&b, 31, 7, 38, 44, 0x9FD3A0);
  FillRect(&b, 31, 7, 38, 6, 0x3A6FB0);
  for (int i = 0; i < 4; ++i) FillEllipse(&b, 31 + i * 10, 56, 7, 7, 0x505860);
  return b;
}

Bitmap HandheldMask() {  // 105
  // This mask is black only on the handheld's body, so the AND clears just that shape and keeps
  // the cradle around it.
  Bitmap b(99, 103, kWhite);
  FillRoundRect(&b, 26, 0, 48, 70, 6, kBlack);
  return b;
}

Bitmap SearchingImage() {  // 106: the moving sprite, a signal looking for its way
  Bitmap b(kSpriteSize, kSpriteSize, kBlack);
  FillEllipse(&b, 0, 0, kSpriteSize, kSpriteSize, 0xE08A1E);
  FillEllipse(&b, 8, 8, 28, 28, kWhite);
  FillEllipse(&b, 13, 13, 18, 18, 0xE08A1E);
  FillEllipse(&b, 18, 18, 8, 8, kWhite);
  return b;
}

Bitmap SpriteMask() {  // 107: the mask of both round sprites
  Bitmap b(kSpriteSize, kSpriteSize, kWhite);
  FillEllipse(&b, 0, 0, kSpriteSize, kSpriteSize, kBlack);
  return b;
}

Bitmap ConnectedImage() {  // 108: the success sprite, a check mark
  Bitmap b(kSpriteSize, kSpriteSize, kBlack);
  FillEllipse(&b, 0, 0, kSpriteSize, kSpriteSize, 0x2E9E3E);
  ThickLine(&b, 11, 23, 19, 31, 5, kWhite);
  ThickLine(&b, 19, 31, 33, 13, 5, kWhite);
  return b;
}

}  // namespace

// Cancelled, failed and timed-out statuses end the dialog at once with 0, 1 and 1 and leave the
// state unchanged.
TickResult AnimationTick(ConnectAnimation* a, ConnectStatus status) {
  TickResult r;
  switch (status) {
    case ConnectStatus::kCancelled:
      return TickResult{true, 0, false};
    case ConnectStatus::kFailed:
    case ConnectStatus::kTimedOut:
      return TickResult{true, 1, false};
    default:
      break;
  }
  // The counter runs 1..30 and then wraps to 0, so with kCycleTicks = 30 one cycle is 31 ticks:
  // ..., 29, 30, 0, 1, ...
  if (++a->counter > kCycleTicks) a->counter = 0;
  // The switch to success waits until the counter is past kMoveTicks (21 to 30, or later), so the
  // check mark replaces the sprite after its move rather than midway.
  if (status == ConnectStatus::kConnected && !a->success && a->counter > kMoveTicks) a->success = true;
  // success_ticks equals kSuccessTicks on only one tick, so start_closing is reported once.
  if (a->success && ++a->success_ticks == kSuccessTicks) r.start_closing = true;
  return r;
}

// The sprite slides one pixel left and two down per tick until kMoveTicks. Counter 0 places it at
// (35, 0); counter 20 or more places it at (15, 40), where the check-mark sprite is drawn.
void MovingSpritePlace(int counter, int* x, int* y) {
  int step = std::clamp(counter, 0, kMoveTicks);
  *x = 35 - step;
  *y = 2 * step;
}

Bitmap ConnectBitmap(int id) {
  switch (id) {
    case 101:
      return Desktop();
    case 102:
      return Cable();
    case 103:
      return Cradle();
    case 104:
      return HandheldImage();
    case 105:
      return HandheldMask();
    case 106:
      return SearchingImage();
    case 107:
      return SpriteMask();
    case 108:
      return ConnectedImage();
    default:
      return Bitmap();
  }
}

Bitmap ComposeConnectPicture(const ConnectAnimation& a) {
  // Made once: the bitmaps never change.
  static const Bitmap bitmaps[8] = {ConnectBitmap(101), ConnectBitmap(102), ConnectBitmap(103), ConnectBitmap(104),
                                    ConnectBitmap(105), ConnectBitmap(106), ConnectBitmap(107), ConnectBitmap(108)};
  // Maps ids 101-108 to array slots 0-7.
  auto bmp = [](int id) -> const Bitmap& { return bitmaps[id - 101]; };
  Bitmap picture(kPictureWidth, kPictureHeight, kLightGray);
  // The cable (41 high, drawn at y 168) ends at y 209, where the cradle starts, and both start at
  // x 101, just right of the desktop's 100-pixel width.
  DrawPlain(&picture, 0, 165, bmp(101));
  DrawPlain(&picture, 101, 168, bmp(102));
  DrawPlain(&picture, 101, 209, bmp(103));
  if (a.success) {
    DrawMasked(&picture, 15, 40, bmp(108), bmp(107));
  } else {
    int x = 0, y = 0;
    MovingSpritePlace(a.counter, &x, &y);
    DrawMasked(&picture, x, y, bmp(106), bmp(107));
  }
  // The handheld goes in over the cradle after the sprite, its mask keeping the cradle's pixels
  // around its body.
  DrawMasked(&picture, 101, 209, bmp(104), bmp(105));
  return picture;
}

}  // namespace lodestep
