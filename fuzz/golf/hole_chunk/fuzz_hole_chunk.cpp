// A hole chunk of a course file: tag, header, route, bounds and terrain.
// Whatever parses must also carry a driver, a putt and the rest rules on
// its terrain without reading outside any array, and end every shot.
#include <cstdint>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/settle.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/hole_chunk.h"
#include "game/golf/hole/route.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TextureTable none;
  static Hole h;
  if (!ParseHoleChunk(data, size, none, &h)) return 0;
  Ball b{};
  ResetBall(&b);
  SetHole(&b, h);
  PlaceBall(&b, TeePosition(h));
  UpdateLie(&b);
  NearestRoutePoint(h, b.position, 200);
  RoutePointAtDistance(h, b.position, 150, 12);
  for (int club : {0, kPutter}) {
    Ball shot = b;
    Launch(&shot, StraightShot(shot, CupPosition(h), club, 1.0f), false);
    PredictRest(shot);
    int steps = 0;
    while (Step(&shot) && steps++ < kMaxShotSteps) {
    }
    if (shot.motion != kMotionRest) __builtin_trap();  // every shot ends
    SettleBall(&shot, h);
  }
  return 0;
}
