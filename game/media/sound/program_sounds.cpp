// The program's own WAVE resources, made when first needed: 8 kHz, 8-bit
// mono PCM. 122 is the chime of a perfect swing, 168 the second bird's
// chirps and 169 the cheer for an eagle or a birdie.

#include <cmath>
#include <mutex>
#include <vector>

#include "game/media/sound/sound_mixer.h"
#include "platform/ce/resource.h"

namespace {

constexpr int kRate = 8000;
constexpr double kPi = 3.14159265358979323846;

// A RIFF "WAVE" file around 8-bit samples given as -1..1.
std::vector<uint8_t> MakeWave(const std::vector<double>& samples) {
  std::vector<uint8_t> w;
  auto put32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto put16 = [&](uint32_t v) { w.push_back(v & 0xff), w.push_back((v >> 8) & 0xff); };
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint8_t>(t[k]));
  };
  const uint32_t n = static_cast<uint32_t>(samples.size());
  tag("RIFF"), put32(36 + n), tag("WAVE");
  tag("fmt "), put32(16), put16(1), put16(1), put32(kRate), put32(kRate), put16(1), put16(8);
  tag("data"), put32(n);
  for (double s : samples) {
    long v = std::lround(128 + 127 * (s > 1 ? 1 : s < -1 ? -1 : s));
    w.push_back(static_cast<uint8_t>(v));
  }
  return w;
}

// Two bell partials dying away over 0.45 s.
std::vector<double> Chime() {
  std::vector<double> s(kRate * 45 / 100);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double env = std::exp(-t * 7) * std::fmin(1.0, t * 400);
    s[i] = env * (0.6 * std::sin(2 * kPi * 1320 * t) + 0.3 * std::sin(2 * kPi * 2640 * t));
  }
  return s;
}

// Three quick rising chirps.
std::vector<double> Chirps() {
  std::vector<double> s(kRate / 2);
  double phase = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kRate;
    double within = std::fmod(t, 0.15);
    double on = within < 0.09 ? std::sin(kPi * within / 0.09) : 0;
    phase += 2 * kPi * (2400 + 1400 * within / 0.09) / kRate;
    s[i] = 0.7 * on * std::sin(phase);
  }
  return s;
}

// A swelling and fading crowd: noise smoothed into a rough band.
std::vector<double> Cheer() {
  std::vector<double> s(kRate * 12 / 10);
  uint32_t x = 169;
  double low = 0, band = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    double noise = static_cast<double>(x) / 2147483648.0 - 1;
    low += 0.35 * (noise - low);
    band += 0.9 * (low - band) - 0.05 * band;
    double t = static_cast<double>(i) / kRate;
    double env = std::fmin(1.0, t / 0.15) * std::fmin(1.0, (1.2 - t) / 0.5);
    s[i] = 1.6 * env * (low - band) * (0.8 + 0.2 * std::sin(2 * kPi * 5 * t));
  }
  return s;
}

}  // namespace

void RegisterProgramSounds() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Kept for the whole run: resources are used in place.
    static const std::vector<uint8_t> chime = MakeWave(Chime());
    static const std::vector<uint8_t> chirps = MakeWave(Chirps());
    static const std::vector<uint8_t> cheer = MakeWave(Cheer());
    ce::RegisterResource(u"WAVE", ce::MAKEINTRESOURCEW(122), chime.data(), static_cast<ce::DWORD>(chime.size()));
    ce::RegisterResource(u"WAVE", ce::MAKEINTRESOURCEW(168), chirps.data(), static_cast<ce::DWORD>(chirps.size()));
    ce::RegisterResource(u"WAVE", ce::MAKEINTRESOURCEW(169), cheer.data(), static_cast<ce::DWORD>(cheer.size()));
  });
}
