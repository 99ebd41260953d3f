// A test hole for the planner: fairway and green that fall 0.3 yards per
// yard towards -x, so a ball landing on them bounces and rolls off to the
// left of its line. The tee is 120 yards from the cup at (0, 0, -300).
#pragma once

#include "tests/golf/testkit/golf_fixture.h"

inline FieldSpec Sidehill() {
  FieldSpec f = Field({{"fair", -500, 500, 500, -290, 0, 0.3f, 0},
                       {"green", -500, -290, 500, -310, 0, 0.3f, 0},
                       {"fair", -500, -310, 500, -1000, 0, 0.3f, 0}});
  f.route = {{0, 0, -180}, {0, 0, -240}, {0, 0, -300}};
  return f;
}
