// The golfer billboard, seen face on: the swing from address to finish, the
// putting stroke and the three idle poses, one 64 x 64 picture each.

#include <cmath>

#include "tools/course/art.h"

namespace course {

namespace {

struct Pose {
  const char* name;
  double arms;  // hands around the shoulders, degrees from straight down (+ to the left of the picture)
  double club;  // the club from the hands, degrees from straight down
  double turn;  // hip shift in texels
};

const Colour kSkin = {0.93, 0.76, 0.60};
const Colour kShirt = {0.90, 0.22, 0.18};
const Colour kTrousers = {0.20, 0.22, 0.34};
const Colour kCap = {0.96, 0.96, 0.96};
const Colour kShaft = {0.72, 0.74, 0.78};
const Colour kClubHead = {0.25, 0.25, 0.28};

double Rad(double d) { return d * M_PI / 180.0; }

Texture Draw(const Pose& p) {
  Texture t(p.name, 64, 64);
  const double px = 32, py = 31;  // shoulder centre
  const double hipX = 32 + p.turn, hipY = 45;
  Stroke(t, hipX, hipY, 26, 62, 2.2, kTrousers);
  Stroke(t, hipX, hipY, 38, 62, 2.2, kTrousers);
  Stroke(t, 24, 62, 28, 62, 1.2, {0.15, 0.12, 0.10});  // shoes
  Stroke(t, 36, 62, 40, 62, 1.2, {0.15, 0.12, 0.10});
  Stroke(t, hipX, hipY, px, py, 4.2, kShirt);
  double hx = px - 14 * std::sin(Rad(p.arms)), hy = py + 14 * std::cos(Rad(p.arms));
  double cx = hx - 17 * std::sin(Rad(p.club)), cy = hy + 17 * std::cos(Rad(p.club));
  Stroke(t, hx, hy, cx, cy, 0.7, kShaft);
  Stroke(t, cx, cy, cx - 2.5 * std::cos(Rad(p.club)), cy - 2.5 * std::sin(Rad(p.club)), 1.3, kClubHead);
  Stroke(t, px - 5, py, hx, hy, 1.8, kShirt);
  Stroke(t, px + 5, py, hx, hy, 1.8, kShirt);
  Disc(t, hx, hy, 1.8, 1.8, kSkin);
  Disc(t, px, py - 7, 4.5, 5, kSkin);
  Disc(t, px, py - 10.5, 4.8, 2.4, kCap);
  return t;
}

const Pose kPoses[] = {
    {"swing0", 0, 0, 0},         // address
    {"swing1", 35, 70, 0.5},     // takeaway
    {"swing2", 80, 150, 1},      // half way back
    {"swing3", 125, 250, 1.5},   // top of the backswing
    {"swing4", 55, 80, 0.5},     // coming down
    {"swing5", -5, -5, -1},      // impact
    {"swing6", -125, -250, -2},  // finish
    {"putt0", 0, 0, 0},           {"putt1", 14, 14, 0},        {"putt2", -14, -14, 0},
    {"putt3", -8, -8, 0},         {"swing_turn1", 60, 180, 0},  // club held upright
    {"swing_turn2", 20, -35, 0},                                // leaning on the club
    {"swing_turn3", 30, 95, 0.5},                               // practice waggle
};

}  // namespace

std::vector<Texture> GolferTextures() {
  std::vector<Texture> out;
  for (const Pose& p : kPoses) out.push_back(Draw(p));
  return out;
}

}  // namespace course
