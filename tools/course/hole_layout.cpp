#include "tools/course/hole_layout.h"

#include <algorithm>
#include <cmath>

#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

double Blob::Inside(Vec2 p) const {
  double dx = p.x - centre.x, dz = p.z - centre.z;
  double c = std::cos(angle), s = std::sin(angle);
  double u = (dx * c + dz * s) / rx, v = (-dx * s + dz * c) / rz;
  double r = std::sqrt(u * u + v * v);
  double a = std::atan2(v, u);
  double edge = 1.0;
  for (int i = 0; i < 3; ++i) edge += wobble[i] * std::sin((i + 2) * a + phase[i]);
  return (edge - r) * std::min(rx, rz);
}

double Creek::Inside(Vec2 p) const {
  double centre = z + amplitude * std::sin(p.x / 37.0 + phase);
  return halfWidth - std::abs(p.z - centre);
}

namespace {

Blob MakeBlob(Rng& rng, Vec2 c, double rx, double rz, double wob) {
  Blob b;
  b.centre = c;
  b.rx = rx;
  b.rz = rz;
  b.angle = rng.Range(-0.3, 0.3);
  for (int i = 0; i < 3; ++i) {
    b.wobble[i] = rng.Range(0, wob);
    b.phase[i] = rng.Range(0, 2 * M_PI);
  }
  return b;
}

Vec2 Along(const std::vector<Vec2>& pts, double s) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    double len = std::hypot(pts[i + 1].x - pts[i].x, pts[i + 1].z - pts[i].z);
    if (s <= len || i + 2 == pts.size()) {
      double t = len > 0 ? std::min(s / len, 1.0) : 0;
      return {Lerp(pts[i].x, pts[i + 1].x, t), Lerp(pts[i].z, pts[i + 1].z, t)};
    }
    s -= len;
  }
  return pts.back();
}

// The unit vector to the right of the route at `s` (facing down the hole).
Vec2 Side(const std::vector<Vec2>& pts, double s) {
  Vec2 a = Along(pts, std::max(0.0, s - 5)), b = Along(pts, s + 5);
  double dx = b.x - a.x, dz = b.z - a.z, n = std::hypot(dx, dz);
  return {-dz / n, dx / n};
}

}  // namespace

void HoleLayout::RouteCoords(Vec2 p, double* along, double* away) const {
  double best = 1e30, bestS = 0, run = 0;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    Vec2 a = corners[i], b = corners[i + 1];
    double dx = b.x - a.x, dz = b.z - a.z, len2 = dx * dx + dz * dz;
    double t = Clamp(((p.x - a.x) * dx + (p.z - a.z) * dz) / len2, 0, 1);
    double ex = a.x + t * dx - p.x, ez = a.z + t * dz - p.z, d = std::sqrt(ex * ex + ez * ez);
    if (d < best) {
      best = d;
      bestS = run + t * std::sqrt(len2);
    }
    run += std::sqrt(len2);
  }
  *along = bestS;
  *away = best;
}

double HoleLayout::RouteX(double z) const {
  if (z >= corners.front().z) return corners.front().x;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    Vec2 a = corners[i], b = corners[i + 1];
    if (z <= a.z && z >= b.z) return Lerp(a.x, b.x, (a.z - z) / (a.z - b.z));
  }
  return corners.back().x;
}

double HoleLayout::FairHalfAt(double along) const {
  double w = fairHalf * (1.0 + 0.18 * ValueNoise(seed + 7, along / 45.0, 0.5));
  // Narrow into the green's approach.
  double toGreen = length - along;
  return Lerp(9.0, w, SmoothStep(10, 60, toGreen));
}

double HoleLayout::WaterInside(Vec2 p) const {
  double wet = hasCreek ? creek.Inside(p) : -1e9;
  for (const Blob& b : ponds) wet = std::max(wet, b.Inside(p));
  return wet;
}

double HoleLayout::PathInside(Vec2 p) const {
  if (p.z > tee.z + 4 || p.z < cup.z - 12) return -1;
  double wiggle = 3.0 * ValueNoise(seed + 13, p.z / 30.0, 0.5);
  return 2.4 - std::abs(p.x - (RouteX(p.z) + pathOffset + wiggle));
}

int HoleLayout::MaterialAt(Vec2 p) const {
  if (std::abs(p.x - tee.x) < 5.5 && p.z < tee.z + 9 && p.z > tee.z - 5) return kTee;
  if (green.Inside(p) > 0) return kGreen;
  for (const Blob& b : bunkers)
    if (b.Inside(p) > 0) return kBunker;
  double wet = WaterInside(p);
  bool path = PathInside(p) > 0;
  if (wet > 0) return path ? kBridge : kWater;
  double s, d;
  RouteCoords(p, &s, &d);
  double half = FairHalfAt(s);
  // The fairway stops short of the water, whose banks are too steep for it.
  // The fairway's near end is rounded, not cut square.
  double nearEnd = fairStart + 8.0 * (d / half) * (d / half);
  if (s >= nearEnd && s <= length && d < half && wet < -5) return kFair;
  // Short holes have a mown strip in front of the tee too.
  if (def.par == 3 && s >= 12 && s <= 32 && d < 10 && wet < -5) return kFair;
  if (path) return kPath;
  double roughEdge = Lerp(20.0, half + 9.0, SmoothStep(fairStart - 40, fairStart, s));
  roughEdge += 2.0 * ValueNoise(seed + 17, p.x / 15.0, p.z / 15.0);
  if (d < roughEdge) return kRough;
  if (std::hypot(p.x - cup.x, p.z - cup.z) < green.rx + 9) return kRough;
  if (d < roughEdge + 20 + 6 * ValueNoise(seed + 19, p.x / 25.0, p.z / 25.0)) return kWild;
  return kForest;
}

double HoleLayout::RawHeight(Vec2 p) const {
  double s, d;
  RouteCoords(p, &s, &d);
  double half = fairHalf;
  double amp = Lerp(0.7, 2.0, SmoothStep(half + 6, half + 35, d));
  amp = Lerp(amp, 5.5, SmoothStep(half + 30, half + 65, d));
  double h = tilt * (p.z - cup.z) + amp * Fbm(seed + 29, p.x / 55.0, p.z / 55.0, 2);
  return h + 10.0;
}

double HoleLayout::HeightAt(Vec2 p) const {
  double h = RawHeight(p);
  // Water lies flat; its banks fall to it.
  double wet = WaterInside(p);
  bool hasWater = waterLevel > -999 && wet > -1e8;
  if (hasWater) h = std::min(h, waterLevel + 0.3 + 0.08 * std::max(0.0, -wet));
  // Tee box: a level plateau a little above the ground.
  double tx = std::max(0.0, std::abs(p.x - tee.x) - 6.5);
  double tz = std::max({0.0, p.z - (tee.z + 10), (tee.z - 6) - p.z});
  double teeLevel = RawHeight(tee) + 0.5;
  h = Lerp(teeLevel, h, SmoothStep(0, 6, std::hypot(tx, tz)));
  // Green: a gentle tilted plane with a little roll, eased into the ground.
  double gin = green.Inside(p);
  double gh = RawHeight(green.centre) + greenSlope.x * (p.x - green.centre.x) + greenSlope.z * (p.z - green.centre.z) +
              0.12 * ValueNoise(seed + 31, p.x / 12.0, p.z / 12.0);
  h = Lerp(h, gh, SmoothStep(-18, -2, gin));
  // Bunkers: sunk below the ground, the lip kept level so the grass next to
  // them stays gentle.
  for (const Blob& b : bunkers) h -= 0.6 * SmoothStep(1.5, 4.0, b.Inside(p));
  if (hasWater && wet > 0) return PathInside(p) > 0 ? waterLevel + 0.6 : waterLevel;
  return h;
}

double HoleLayout::TreeChance(Vec2 p) const {
  if (std::hypot(p.x - tee.x, p.z - tee.z) < 14) return 0;
  if (green.Inside(p) > -10) return 0;
  if (PathInside(p) > -2) return 0;
  double s, d;
  RouteCoords(p, &s, &d);
  switch (MaterialAt(p)) {
    case kForest:
      return 0.75;
    case kWild:
      return 0.10;
    case kRough:
      return d > FairHalfAt(s) + 5 ? 0.02 : 0;
    default:
      return 0;
  }
}

HoleLayout PlanHole(const HoleDef& def, uint32_t courseSeed) {
  HoleLayout h;
  h.def = def;
  h.seed = courseSeed * 131u + uint32_t(def.number) * 7919u;
  Rng rng(h.seed);
  double L = def.yards, b = def.bend;
  // Corners: the route bends at the landing zone(s); the cup is at z = 0.
  std::vector<double> legs;
  std::vector<double> sideways;
  if (def.par == 3) {
    legs = {L};
    sideways = {b};
  } else if (def.par == 4) {
    double a = std::min(245.0, 0.62 * L);
    legs = {a, L - a};
    sideways = {b, b * 0.25};
  } else {
    double a1 = 255, a2 = 255 + 0.55 * (L - 255);
    legs = {a1, a2 - a1, L - a2};
    sideways = {b, -b * 0.7, b * 0.2};
  }
  double zSpan = 0;
  for (size_t i = 0; i < legs.size(); ++i) zSpan += std::sqrt(legs[i] * legs[i] - sideways[i] * sideways[i]);
  h.corners.push_back({0, zSpan});
  for (size_t i = 0; i < legs.size(); ++i) {
    Vec2 last = h.corners.back();
    h.corners.push_back({last.x + sideways[i], last.z - std::sqrt(legs[i] * legs[i] - sideways[i] * sideways[i])});
  }
  h.corners.back().z = 0;
  h.tee = h.corners.front();
  h.cup = h.corners.back();
  h.length = L;
  h.fairHalf = def.par == 3 ? 12 : rng.Range(16, 21);
  h.tilt = rng.Range(-0.012, 0.022);
  h.pathOffset = (rng.Chance(0.5) ? 1 : -1) * (h.fairHalf + 21);
  h.obOffset = h.fairHalf + 52;

  // Green around the cup, the cup a little off its centre.
  double grx = rng.Range(13, 16.5), grz = rng.Range(12, 15);
  Vec2 gc = {h.cup.x + rng.Range(-0.3, 0.3) * grx, h.cup.z + rng.Range(-0.3, 0.3) * grz};
  h.green = MakeBlob(rng, gc, grx, grz, 0.07);
  double ga = rng.Range(0, 2 * M_PI), gs = rng.Range(0.006, 0.016);
  h.greenSlope = {gs * std::cos(ga) * 0.5, -std::abs(gs * std::sin(ga)) - 0.004};  // back higher than front

  // Greenside bunkers: front left, front right, back, then a side.
  const double kAngles[4] = {2.3, 0.85, -1.57, 3.3};
  for (int i = 0; i < def.greenBunkers; ++i) {
    double a = kAngles[i] + rng.Range(-0.25, 0.25);
    double r = std::max(grx, grz) + 8;
    Vec2 c = {gc.x + r * std::cos(a), gc.z + r * std::sin(a)};
    h.bunkers.push_back(MakeBlob(rng, c, rng.Range(4.5, 6.5), rng.Range(3.2, 4.5), 0.12));
  }
  // Fairway bunkers in the landing zone, at the fairway's edges.
  for (int i = 0; i < def.fairwayBunkers && def.par > 3; ++i) {
    double s = rng.Range(225, 265) + 25 * i;
    if (s > L - 60) s = L - 60;
    Vec2 p = Along(h.corners, s), side = Side(h.corners, s);
    double off = (i % 2 == 0 ? 1 : -1) * (h.fairHalf + 1.5) * (b >= 0 ? -1 : 1);
    Vec2 c = {p.x + side.x * off, p.z + side.z * off};
    Blob bk = MakeBlob(rng, c, rng.Range(4.5, 6), rng.Range(9, 13), 0.1);
    bk.angle = std::atan2(side.z, side.x);
    h.bunkers.push_back(bk);
  }

  // Water and where the fairway starts.
  h.fairStart = def.par == 3 ? L - 45 : rng.Range(150, 175);
  switch (def.water) {
    case Water::kNone:
      break;
    case Water::kCreek: {
      double s = def.par == 3 ? L - 40 : (def.par == 4 ? rng.Range(150, 170) : L - 120);
      h.hasCreek = true;
      h.creek.z = Along(h.corners, s).z;
      h.creek.halfWidth = rng.Range(6, 9);
      h.creek.amplitude = rng.Range(3, 7);
      h.creek.phase = rng.Range(0, 2 * M_PI);
      if (def.par == 4) h.fairStart = s + 14;
      break;
    }
    case Water::kPondFront: {
      double r = rng.Range(11, 14);
      Vec2 c = Along(h.corners, L - std::max(grz, grx) - r - 4);
      h.ponds.push_back(MakeBlob(rng, c, rng.Range(26, 34), r, 0.1));
      break;
    }
    case Water::kPondLeft:
    case Water::kPondRight: {
      double s = def.par == 3 ? L * 0.5 : rng.Range(200, 250);
      Vec2 p = Along(h.corners, s), side = Side(h.corners, s);
      double off = (def.water == Water::kPondRight ? 1 : -1) * (h.fairHalf + 16);
      Blob pond = MakeBlob(rng, {p.x + side.x * off, p.z + side.z * off}, rng.Range(15, 20), rng.Range(40, 55), 0.1);
      h.ponds.push_back(pond);
      break;
    }
    case Water::kLake: {
      double far = L - std::max(grz, grx) - 6, near = std::min(40.0, L * 0.3);
      Vec2 c = Along(h.corners, (far + near) / 2);
      h.ponds.push_back(MakeBlob(rng, c, rng.Range(38, 48), (far - near) / 2, 0.08));
      break;
    }
  }

  // Out of bounds: a line each side of the route, a stake every 40 yards or so.
  double zTop = h.tee.z + 14, zBottom = h.cup.z - 26;
  int steps = std::max(2, int(std::ceil((zTop - zBottom) / 40.0)));
  std::vector<Vec2> left, right;
  for (int i = 0; i <= steps; ++i) {
    double z = Lerp(zTop, zBottom, double(i) / steps);
    double x = h.RouteX(z);
    left.push_back({std::round(x - h.obOffset), std::round(z)});
    right.push_back({std::round(x + h.obOffset), std::round(z)});
  }
  h.ob = left;
  for (auto it = right.rbegin(); it != right.rend(); ++it) h.ob.push_back(*it);
  double xmin = 1e9, xmax = -1e9;
  for (const Vec2& v : h.ob) {
    xmin = std::min(xmin, v.x);
    xmax = std::max(xmax, v.x);
  }
  h.rect[0] = std::ceil(h.tee.z + 25);
  h.rect[1] = std::floor(xmin - 14);
  h.rect[2] = std::floor(h.cup.z - 40);
  h.rect[3] = std::ceil(xmax + 14);

  // The water's level: just below the lowest ground it covers near the line
  // of play, so that it lies flat, shows from the tee, and its banks there
  // only ever fall to it (out in the woods a creek may cut deeper).
  if (h.hasCreek || !h.ponds.empty()) {
    double lowest = 1e9;
    for (double z = h.rect[2]; z <= h.rect[0]; z += 2)
      for (double x = h.rect[1]; x <= h.rect[3]; x += 2) {
        double s, d;
        h.RouteCoords({x, z}, &s, &d);
        if (h.WaterInside({x, z}) > -3 && d < h.fairHalf + 30) lowest = std::min(lowest, h.HeightAt({x, z}));
      }
    h.waterLevel = lowest - 0.4;
  }
  return h;
}

}  // namespace course
