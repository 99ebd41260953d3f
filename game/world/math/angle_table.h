// AngleTable: sine and cosine of every quarter degree (indices 0-1439), the
// unit in which angles travel through the game. Values are kept to six
// decimals, as the game's tables are.
#pragma once

constexpr int kAngleCount = 1440;

struct AngleTable {
  float sine[kAngleCount];
  float cosine[kAngleCount];
};

const AngleTable& Angles();
inline float SinIndex(int i) { return Angles().sine[i]; }
inline float CosIndex(int i) { return Angles().cosine[i]; }

// Index of an angle in degrees: rounded up by 0.00005, reduced modulo 360
// (negative angles count back from 360), times 4, truncated.
int AngleIndex(double degrees);
