/*
 * Holds the fixed club table and reads it: out-of-range indices clamp to the nearest club, and
 * labels come from the index range.
 */
#include "game/golf/ball/clubs.h"

#include <cstdio>

namespace {
const ClubTable kClubs = {{
    {7.0281f, 13, 230},
    {6.7087f, 14, 220},
    {6.4127f, 14.5f, 210},
    {6.1475f, 15, 200},
    {5.8731f, 18, 190},
    {5.8281f, 16, 190},
    {5.5397f, 17, 180},
    {5.3293f, 21, 170},
    {5.1089f, 24, 160},
    {4.9371f, 28, 150},
    {4.7763f, 32, 140},
    {4.6323f, 36, 130},
    {4.4983f, 40, 120},
    {4.3717f, 44, 110},
    {3.8036f, 48, 90},
    {3.1612f, 52, 70},
    {3.2878f, 60, 70},
    {0.42f, 0, 30},
}};
}  // namespace

const ClubTable& Clubs() { return kClubs; }

// For example, club 20 reads club 17 (the putter), and -3 reads club 0.
const Club& ClubAt(int club) { return kClubs.clubs[club < 0 ? 0 : club >= kClubCount ? kClubCount - 1 : club]; }

char* ClubLabel(int club, bool compact, char* out, size_t cap) {
  if (cap == 0) return out;
  static const char* const kWedges[] = {"PW", "SW", "LW", "PT"};
  // Woods show 1-5 for indices 0-4 and irons 1-9 for 5-13; club 7 gives "I3" compact, "I 3"
  // otherwise.
  if (club >= 0 && club <= 4)
    std::snprintf(out, cap, compact ? "W%d" : "W %d", club + 1);
  else if (club >= 5 && club <= 13)
    std::snprintf(out, cap, compact ? "I%d" : "I %d", club - 4);
  else if (club >= kPitchingWedge && club <= kPutter)
    std::snprintf(out, cap, "%s", kWedges[club - kPitchingWedge]);
  else
    out[0] = 0;
  return out;
}

// Club 0 at factor 0.9 gives 230 * 0.9 = 207 yards.
float PlayerClubDistance(int club, float powerFactor) { return ClubAt(club).distance * powerFactor; }
