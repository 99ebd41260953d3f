#include "game/golf/ball/ball.h"

void ResetBall(Ball* b) { *b = Ball{}; }
void SetHole(Ball* b, Hole& h) { b->terrain = &h.terrain; }
void PlaceBall(Ball* b, Vec3 p) { b->position = b->groundCopy = b->previousPosition = p; }
void Launch(Ball* b, const ShotParams& s, bool) { b->club = static_cast<int32_t>(s.club); }
StepResult Step(Ball*) { return {kStepAtRest}; }
void Stop(Ball* b) { b->motion = kMotionRest; b->velocity = {0, 0, 0}; }
float DistanceTravelled(const Ball& b) { return Distance(b.launchPosition, b.position); }
void ReturnToLaunch(Ball* b) { b->position = b->previousPosition = b->launchPosition; }
