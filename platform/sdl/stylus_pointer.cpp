#include "platform/sdl/stylus_pointer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/window_fit.h"

namespace ce::sdl {

namespace {
constexpr double kStickFull = 32767.0;

// The part of a reading beyond the dead zone, -1..1, so that the pointer
// starts from rest smoothly instead of jumping at the zone's edge.
double Deflection(int axis) {
  const int a = std::abs(axis);
  if (a <= kStickDeadZone) return 0;
  const double d = std::min(1.0, (a - kStickDeadZone) / (kStickFull - kStickDeadZone));
  return axis < 0 ? -d : d;
}
}  // namespace

bool StickMoves(int axisX, int axisY) { return Deflection(axisX) != 0 || Deflection(axisY) != 0; }

bool MovePointer(StylusPointer* p, int axisX, int axisY, uint32_t ms) {
  const int oldX = int(p->x), oldY = int(p->y);
  const double step = kPointerPixelsPerSecond * ms / 1000.0;
  p->x = std::clamp(p->x + Deflection(axisX) * step, 0.0, kScreenW - 1.0);
  p->y = std::clamp(p->y + Deflection(axisY) * step, 0.0, kScreenH - 1.0);
  return int(p->x) != oldX || int(p->y) != oldY;
}

}  // namespace ce::sdl
