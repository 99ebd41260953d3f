// The turn's proposal of club and aim.
#include "game/golf/swing/default_aim.h"

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "game/golf/hole/route.h"
#include "game/golf/swing/aim.h"

namespace {

constexpr float kPutterReach = 30.0f;

float ClubReach(int club, float powerFactor) {
  return club == kPutter ? kPutterReach * powerFactor : PlayerClubDistance(club, powerFactor);
}

}  // namespace

int DefaultClubAndAim(Hole* h, Ball* b, float powerFactor) {
  UpdateLie(b);
  b->position.y = b->groundCopy.y;
  const Vec3 cup = CupPosition(*h);
  int club = kPutter;
  Vec3 aim = cup;
  if (b->lie != kLieGreen) {
    float reach[kClubCount];
    for (int c = 0; c < kClubCount; ++c) reach[c] = PlayerClubDistance(c, powerFactor);
    const Vec3 ground{b->position.x, b->groundCopy.y, b->position.z};
    int unrounded = 0;
    club = DefaultClub(Distance(ground, cup), reach, &unrounded);
    aim = RoutePointAtDistance(*h, b->position, reach[unrounded], 4);
    // Past the route's last bend the wanted distance can lie only back down
    // the route, behind the ball: the cup gives the direction then.
    if (!(aim.z < b->position.z)) aim = cup;
  }
  aim.y = b->position.y;
  SetAim(h, PointAtDistance(b->position, aim, ClubReach(club, powerFactor)));
  h->flagShown = !(b->lie == kLieGreen && DistanceToCup(*h, b->position) < 10.0f);
  return club;
}

void PlaceAimForClub(Hole* h, const Ball& b, int club, float powerFactor) {
  SetAim(h, PointAtDistance(b.position, h->aim, ClubReach(club, powerFactor)));
}

int AimYards(int club, float powerFactor) { return static_cast<int>(ClubReach(club, powerFactor)); }
