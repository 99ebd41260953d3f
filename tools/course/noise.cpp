/*
 * Hashes integer lattice points to values near [-1, 1], blends the four around a point with a
 * quintic fade into smooth value noise, and sums halving octaves of that into fractal noise. The
 * tiled variants wrap lattice coordinates modulo a period, and TiledFbm multiplies that period by
 * each octave's frequency so every octave repeats at the same distance. Rng is an independent
 * splitmix64 stream used for plain random choices.
 */
#include "tools/course/noise.h"

#include <cmath>

namespace course {

uint64_t Rng::Next() {
  // The state only ever advances by one fixed odd constant, so the output depends solely on the
  // seed and on how many calls came before.
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The 53 high bits of Next scaled by 2^-53 fill a double's mantissa exactly, so the result is
// never 1.
double Rng::Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
// hi - lo + 1 possible values: Int(1, 6) takes Next % 6, giving 0..5, then adds 1 to give 1..6.
int Rng::Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }

double LatticeValue(uint32_t seed, int ix, int iz) {
  uint32_t h = seed * 0x27D4EB2Du ^ uint32_t(ix) * 0x85EBCA6Bu ^ uint32_t(iz) * 0xC2B2AE35u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // The low 24 bits are mapped so that 0 gives -1 and 8388607 gives 0.
  return double(h & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
}

// Equals 6t^5 - 15t^4 + 10t^3: 0 at t = 0, 1 at t = 1, 0.5 at t = 0.5, with flat first and second
// derivatives at both ends so cell borders leave no creases.
static double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

static double Interpolated(uint32_t seed, double x, double z, int period) {
  double fx = std::floor(x), fz = std::floor(z);
  int ix = int(fx), iz = int(fz);
  double tx = Fade(x - fx), tz = Fade(z - fz);
  auto at = [&](int a, int b) {
    if (period > 0) {
      // The double modulo also wraps negative cells: with period 4, cell -1 becomes ((-1 % 4) + 4)
      // % 4 = 3 and reads the same value as cell 3.
      a = ((a % period) + period) % period;
      b = ((b % period) + period) % period;
    }
    return LatticeValue(seed, a, b);
  };
  double v00 = at(ix, iz), v10 = at(ix + 1, iz), v01 = at(ix, iz + 1), v11 = at(ix + 1, iz + 1);
  return Lerp(Lerp(v00, v10, tx), Lerp(v01, v11, tx), tz);
}

double ValueNoise(uint32_t seed, double x, double z) { return Interpolated(seed, x, z, 0); }
double TiledNoise(uint32_t seed, double x, double z, int period) { return Interpolated(seed, x, z, period); }

double Fbm(uint32_t seed, double x, double z, int octaves) {
  double sum = 0, amp = 1, norm = 0, f = 1;
  for (int i = 0; i < octaves; ++i) {
    // Each octave is offset by 977 in the seed so it is not a scaled copy of the first.
    sum += amp * ValueNoise(seed + 977u * uint32_t(i), x * f, z * f);
    norm += amp;
    amp *= 0.5;
    f *= 2;
  }
  // Dividing by the summed amplitudes (1 + 0.5 + 0.25 = 1.75 for three octaves) keeps the result
  // within a single octave's range.
  return sum / norm;
}

double TiledFbm(uint32_t seed, double x, double z, int period, int octaves) {
  double sum = 0, amp = 1, norm = 0;
  int f = 1;
  for (int i = 0; i < octaves; ++i) {
    // Octave i samples at x * f, so a period of period * f lattice cells still repeats every
    // period units of x.
    sum += amp * TiledNoise(seed + 977u * uint32_t(i), x * f, z * f, period * f);
    norm += amp;
    amp *= 0.5;
    f *= 2;
  }
  return sum / norm;
}

double SmoothStep(double edge0, double edge1, double x) {
  double t = Clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
double Lerp(double a, double b, double t) { return a + (b - a) * t; }
double Clamp(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }

}  // namespace course
