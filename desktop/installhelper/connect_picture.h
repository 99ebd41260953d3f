// The connection animation: its state from timer tick to timer tick, and its
// 200 x 312 picture composed from bitmaps 101-108 on a light-gray ground.
#pragma once

#include "desktop/installhelper/bitmap.h"
#include "desktop/installhelper/connect_wait.h"

namespace lodestep {

constexpr int kPictureWidth = 200;
constexpr int kPictureHeight = 312;
constexpr unsigned kTickMs = 50;
constexpr unsigned kClosingMs = 1500;

struct ConnectAnimation {
  int counter = 0;
  bool success = false;
  int success_ticks = 0;
};

struct TickResult {
  bool end = false;  // end the dialog now with `code`
  int code = 0;
  bool start_closing = false;  // stop the ticks; the dialog ends with 2 after kClosingMs
};

TickResult AnimationTick(ConnectAnimation* animation, ConnectStatus status);

// Where the moving sprite is drawn at a counter value.
void MovingSpritePlace(int counter, int* x, int* y);

// The bitmap resources 101-108 (an empty bitmap for any other id).
Bitmap ConnectBitmap(int id);
Bitmap ComposeConnectPicture(const ConnectAnimation& animation);

}  // namespace lodestep
