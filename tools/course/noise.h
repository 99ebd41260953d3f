// Seeded random numbers and smooth value noise for the procedural courses
// and textures. Everything is integer-hashed from the seed, so the same seed
// gives the same ground and pictures on every run.
#pragma once

#include <cstdint>

namespace course {

// splitmix64: small, fast, and the same sequence everywhere.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed) {}
  uint64_t Next();
  double Unit();                       // [0, 1)
  double Range(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);             // [lo, hi]
  bool Chance(double p) { return Unit() < p; }
};

// Lattice value in [-1, 1] for integer cell (ix, iz).
double LatticeValue(uint32_t seed, int ix, int iz);

// Smooth value noise in [-1, 1], one lattice cell per unit.
double ValueNoise(uint32_t seed, double x, double z);
// Value noise that repeats every `period` units in both directions.
double TiledNoise(uint32_t seed, double x, double z, int period);
// Octaves of value noise (each half the size and amplitude of the last),
// scaled back into about [-1, 1].
double Fbm(uint32_t seed, double x, double z, int octaves);
double TiledFbm(uint32_t seed, double x, double z, int period, int octaves);

double SmoothStep(double edge0, double edge1, double x);
double Lerp(double a, double b, double t);
double Clamp(double v, double lo, double hi);

}  // namespace course
