// ClubTable: the 18 clubs (woods 0-4, irons 5-13, wedges 14-16, putter 17)
// with their launch speed, loft and nominal distance.
#pragma once

#include <cstddef>

constexpr int kClubCount = 18;
constexpr int kPitchingWedge = 14;
constexpr int kSandWedge = 15;
constexpr int kLobWedge = 16;
constexpr int kPutter = 17;

struct Club {
  float speedFactor;  // launch speed at power 1.0, yards per step
  float loft;         // degrees
  float distance;     // nominal yards
};

struct ClubTable {
  Club clubs[kClubCount];
};

const ClubTable& Clubs();
// Clamped to 0..17.
const Club& ClubAt(int club);
// "W 1".."W 5", "I 1".."I 9", "PW", "SW", "LW", "PT"; compact drops the blank.
// Writes at most cap bytes, terminated; returns out.
char* ClubLabel(int club, bool compact, char* out, size_t cap);
// The nominal distance times the player's power factor.
float PlayerClubDistance(int club, float powerFactor);

inline bool IsWood(int club) { return club >= 0 && club <= 4; }
inline bool IsWedge(int club) { return club >= kPitchingWedge && club <= kLobWedge; }
