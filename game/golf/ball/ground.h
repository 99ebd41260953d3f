// The ball's view of the terrain: the ground query under it, the lie of a
// group, and a triangle's plane.
#pragma once

#include "game/golf/ball/ball.h"
#include "game/world/math/plane.h"

// Queries the ground under the ball; sets ground group, triangle (-1 none)
// and point. False without ground. Never allocates (the grid is built at load).
bool QueryGround(Ball* b);
uint32_t GroupLie(const Ball& b, int group);
// The plane of a terrain polygon; false for an index outside the model.
bool TrianglePlane(const Ball& b, int triangle, Plane* out);
// Puts p on the plane by solving for the coordinate of the axis given
// (0 x, 1 y, 2 z); a zero component leaves p as it is.
Vec3 OntoPlane(const Plane& pl, Vec3 p, int axis);
// The axis of the normal's largest absolute component.
int LargestAxis(Vec3 n);
