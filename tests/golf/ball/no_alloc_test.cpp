// A prediction runs up to 1001 steps many times a plan: it must not touch
// the heap. Counted by replacing the program's operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/settle.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/route.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {
// Only the span where the test turns this flag on is counted, so loading the hole and setting up
// the two shots may allocate freely.
bool counting = false;
int allocations = 0;
}  // namespace

// Every allocation made through the global operator new anywhere in the test program passes here;
// a zero-byte request becomes one byte so that malloc still returns a distinct pointer, and a
// failed malloc throws bad_alloc.
void* operator new(size_t n) {
  if (counting) ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Both the plain and the sized delete hand memory back to free, matching the malloc in the
// operator new above.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace {

TEST(NoAllocation, PredictionsAndStepsOnARealHole) {
  Hole h;
  ASSERT_TRUE(LoadCourseHole("lakeside.crs", 2, &h));
  Ball drive = BallOn(h, TeePosition(h));
  Launch(&drive, StraightShot(drive, CupPosition(h), 0, 1.0f), false);
  Vec3 near = PointAtDistance(CupPosition(h), TeePosition(h), 10);
  GroundLieAt(h, near.x, near.z, nullptr, &near.y);
  Ball putt = BallOn(h, near);
  Launch(&putt, StraightShot(putt, CupPosition(h), kPutter, 0.5f), false);
  counting = true;
  // Both predictions and the drive's whole flight to rest run while counting; the step counts
  // checked afterwards show that the predictions did real work.
  const RestPrediction a = PredictRest(drive);
  const RestPrediction b = PredictRest(putt);
  while (Step(&drive)) {
  }
  counting = false;
  EXPECT_EQ(allocations, 0);
  EXPECT_GT(a.steps, 50);
  EXPECT_GT(b.steps, 10);
}

}  // namespace
