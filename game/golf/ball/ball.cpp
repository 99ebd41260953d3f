/*
 * Sets up a ball's state: a full reset, the per-hole data copied in so a copy steps without the
 * hole, placing, stopping and returning it.
 */
#include "game/golf/ball/ball.h"

#include "game/golf/hole/wind.h"

void ResetBall(Ball* b) {
  b->velocity = {0, 0, 0};
  b->position = {0, 0, 0};
  b->previousPosition = {0, 0, 0};
  b->groundCopy = {0, 0, 0};
  b->motion = kMotionRest;
  b->lie = 0;
  b->curveActive = 0;
  b->queryEveryStep = 0;
  b->nearCup = 0;
  // -1 means no ground triangle or group until the next ground query.
  b->groundTriangle = -1;
  b->groundGroup = -1;
}

void SetHole(Ball* b, Hole& h) {
  b->terrain = &h.terrain;
  b->objects = nullptr;
  b->rect = h.rect;
  b->cup = CupPosition(h);
  b->tee = TeePosition(h);
  b->wind = WindVector(h.wind.direction, h.wind.strength);
  b->secondWind = SecondWindVector(h.wind.direction2, h.wind.strength2);
  // Borrowed from the hole's lie list, so the hole must outlive this ball and every copy of it.
  b->groupLie = h.groupLie.data();
  b->groupCount = static_cast<int32_t>(h.groupLie.size());
  b->terrainLow = h.groundLow;
  b->terrainHigh = h.groundHigh;
}

void PlaceBall(Ball* b, Vec3 p) { b->position = b->groundCopy = b->previousPosition = p; }

void Stop(Ball* b) {
  b->velocity = {0, 0, 0};
  b->motion = kMotionRest;
}

float DistanceTravelled(const Ball& b) { return Distance(b.launchPosition, b.position); }

void ReturnToLaunch(Ball* b) { b->position = b->previousPosition = b->launchPosition; }
