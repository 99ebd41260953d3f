// The recipes of the sound block: each sound line names a recipe that
// builds it from notes, noise, envelopes and filters. The title tune's notes
// are read from a score file under assets/music/.

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>

#include "tools/asset/art.h"
#include "tools/asset/synth.h"

namespace asset {

namespace {

constexpr double kPi = std::numbers::pi;

// Frequency of a note name like "C4", "F#3" or "Bb5" (A4 = 440 Hz); 0 for
// anything else.
double NoteFrequency(const std::string& n) {
  static const std::map<char, int> kSteps = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (n.size() < 2 || !kSteps.count(n[0])) return 0;
  int semis = kSteps.at(n[0]);
  size_t i = 1;
  if (n[i] == '#')
    ++semis, ++i;
  else if (n[i] == 'b')
    --semis, ++i;
  if (i >= n.size() || n[i] < '0' || n[i] > '9') return 0;
  semis += (n[i] - '4') * 12;
  return 440.0 * std::pow(2.0, semis / 12.0);
}

Wave WaveNamed(const std::string& w) {
  if (w == "square") return Wave::kSquare;
  if (w == "saw") return Wave::kSaw;
  if (w == "triangle") return Wave::kTriangle;
  return Wave::kSine;
}

void Kick(Samples& s, double t) { AddNote(s, t, 0.09, 110, 0.55, Wave::kSine, {0.002, 0.08, 0.0, 0.02}, 0.25); }

void Hat(Samples& s, double t, double amp) {
  AddNoise(
      s, t, 0.04, Filter::kHighPass, 0.8, static_cast<uint32_t>(t * 1000) + 7,
      [amp](double u) { return amp * std::exp(-u * 90); }, [](double) { return 4000.0; });
}

void Snare(Samples& s, double t) {
  AddNoise(
      s, t, 0.12, Filter::kBandPass, 0.9, static_cast<uint32_t>(t * 1000) + 11,
      [](double u) { return 0.5 * std::exp(-u * 30); }, [](double) { return 1800.0; });
  AddNote(s, t, 0.03, 220, 0.2, Wave::kTriangle, {0.001, 0.03, 0, 0.02});
}

// Score file: "tempo BPM", "loop BEATS", "voice WAVE AMP ATTACK DECAY SUSTAIN
// RELEASE" followed by lines of "NOTE BEATS" pairs ("-" rests), and
// "drums STEP PATTERN" with k (kick), s (snare), h (hat) and . per step,
// repeated over the loop.
bool Tune(const Def& d, ArtContext& ctx, Samples* out, std::string* error) {
  std::string path = ctx.assetDir + "/" + d.Opt("score");
  std::ifstream in(path);
  if (!in) {
    *error = d.where + ": cannot read the score " + path;
    return false;
  }
  double tempo = 120, loopBeats = 16, beat = 0;
  Wave wave = Wave::kSine;
  double amp = 0.3;
  Envelope env;
  Samples& s = *out;
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string w;
    if (!(words >> w)) continue;
    double secondsPerBeat = 60.0 / tempo;
    if (w == "tempo") {
      words >> tempo;
    } else if (w == "loop") {
      words >> loopBeats;
    } else if (w == "voice") {
      std::string wv;
      words >> wv >> amp >> env.attack >> env.decay >> env.sustain >> env.release;
      wave = WaveNamed(wv);
      beat = 0;
    } else if (w == "drums") {
      double step;
      std::string pattern;
      words >> step >> pattern;
      for (double b = 0; b < loopBeats - 1e-9;)
        for (char c : pattern) {
          double t = b * secondsPerBeat;
          if (c == 'k') Kick(s, t);
          if (c == 's') Snare(s, t);
          if (c == 'h') Hat(s, t, 0.18);
          b += step;
        }
    } else {
      std::string note = w;
      double beats;
      do {
        if (!(words >> beats) || beats <= 0) {
          *error = path + ":" + std::to_string(n) + ": expected NOTE BEATS pairs";
          return false;
        }
        double f = NoteFrequency(note);
        if (note != "-" && f == 0) {
          *error = path + ":" + std::to_string(n) + ": unknown note \"" + note + "\"";
          return false;
        }
        if (f > 0) AddNote(s, beat * secondsPerBeat, beats * secondsPerBeat * 0.9, f, amp, wave, env);
        beat += beats;
      } while (words >> note);
    }
  }
  // Soften the square edges a little: 11025 Hz leaves little room above.
  Filter lp(Filter::kLowPass, 3200, 0.7);
  for (float& v : s) v = lp.Run(v);
  FoldLoop(s, loopBeats * 60.0 / tempo);
  return true;
}

void Click(Samples& s) {
  AddNote(s, 0, 0.012, 2100, 0.8, Wave::kSine, {0.0005, 0.012, 0.0, 0.01});
  AddNoise(
      s, 0, 0.012, Filter::kHighPass, 0.7, 3, [](double u) { return 0.5 * (1 - u / 0.012); },
      [](double) { return 3000.0; });
}

void Swoosh(Samples& s) {
  const double len = 0.55;
  AddNoise(
      s, 0, len, Filter::kBandPass, 1.6, 21,
      [len](double t) {
        double x = t / len;
        return std::pow(std::sin(kPi * x), 2) * (0.6 + 0.8 * x);
      },
      [len](double t) {
        double x = t / len;
        return 500 + 2600 * std::sin(kPi * std::pow(x, 0.8));
      });
}

void Wind(Samples& s) {
  const double len = 3.2;
  AddNoise(
      s, 0, len, Filter::kLowPass, 1.2, 77,
      [len](double t) {
        double gust = 0.45 + 0.55 * std::pow(std::sin(kPi * t / 1.3 + 0.4), 2);
        return gust * std::sin(kPi * t / len);
      },
      [](double t) { return 380 + 420 * std::pow(std::sin(kPi * t / 1.3 + 0.4), 2); });
  AddNoise(
      s, 0, len, Filter::kBandPass, 6.0, 78, [len](double t) { return 0.25 * std::sin(kPi * t / len); },
      [](double t) { return 700 + 250 * std::sin(t * 2.1); });
}

void Bounce(Samples& s) {
  AddNote(s, 0, 0.1, 170, 0.9, Wave::kSine, {0.001, 0.1, 0.0, 0.03}, 0.3);
  AddNoise(
      s, 0, 0.05, Filter::kLowPass, 0.7, 5, [](double t) { return 0.6 * std::exp(-t * 60); },
      [](double) { return 900.0; });
}

void Bird(Samples& s) {
  // Two quick rising chirps, a pause, then a falling trill.
  const double starts[] = {0.0, 0.16, 0.45, 0.53, 0.61, 0.69};
  for (int i = 0; i < 6; ++i) {
    bool trill = i >= 2;
    AddNote(s, starts[i], trill ? 0.055 : 0.09, trill ? 3900 - i * 120 : 2700, 0.7, Wave::kSine,
            {0.008, 0.04, 0.6, 0.02}, trill ? 0.25 : 4.0);
  }
}

void Cup(Samples& s) {
  // The ball knocks round the cup, faster and softer, then drops.
  const double t[] = {0.0, 0.13, 0.22, 0.28, 0.32};
  for (int i = 0; i < 5; ++i) {
    double a = 0.9 - i * 0.14;
    AddNote(s, t[i], 0.004, 740, a, Wave::kSine, {0.001, 0.004, 0.0, 0.07});
    AddNote(s, t[i], 0.004, 1730, a * 0.5, Wave::kSine, {0.001, 0.004, 0.0, 0.04});
  }
  AddNote(s, 0.42, 0.08, 120, 0.6, Wave::kSine, {0.002, 0.08, 0.0, 0.05}, 0.5);
}

void Splash(Samples& s) {
  AddNoise(
      s, 0, 0.7, Filter::kLowPass, 0.9, 41, [](double t) { return std::min(1.0, t / 0.01) * std::exp(-t * 5); },
      [](double t) { return 600 + 3400 * std::exp(-t * 6); });
  Noise when(99);
  for (int i = 0; i < 7; ++i) {
    double t = 0.25 + 0.6 * (when.Next() * 0.5 + 0.5), f = 350 + 300 * (when.Next() * 0.5 + 0.5);
    AddNote(s, t, 0.03, f, 0.25, Wave::kSine, {0.003, 0.03, 0.0, 0.02}, 6.0);
  }
}

void Wow(Samples& s) {
  // A crowd's "wooow": several voices gliding up and down, shaped by a
  // formant that opens from "oo" to "ah" and closes to "ow".
  const double len = 1.3;
  // Each voice's pitch rises by a quarter into the "o" and falls back.
  Samples voices(SampleCount(len), 0.0f);
  const double base[] = {150, 185, 210, 245, 120, 275};
  const Envelope env{0.15, 0.3, 0.8, 0.25};
  for (int v = 0; v < 6; ++v) {
    double phase = 0, start = 0.02 * v, held = len - 0.35 - 0.02 * v;
    for (size_t i = SampleCount(start); i < voices.size(); ++i) {
      double t = static_cast<double>(i) / kSampleRate - start;
      double f = base[v] * (1 + 0.25 * std::sin(kPi * std::min(t / (len - start), 1.0)));
      phase += f / kSampleRate;
      voices[i] += static_cast<float>(0.3 * env.At(t, held) * (2 * (phase - std::floor(phase)) - 1));
    }
  }
  Filter f(Filter::kBandPass, 300, 2.5);
  for (size_t i = 0; i < voices.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate, x = std::min(t / len, 1.0);
    if (i % 16 == 0) f.Set(Filter::kBandPass, 280 + 650 * std::sin(kPi * std::pow(x, 0.7)), 2.5);
    voices[i] = f.Run(voices[i]) * 3.0f;
  }
  s = voices;
  // The murmur of the crowd under the voices.
  AddNoise(
      s, 0.2, len - 0.2, Filter::kBandPass, 1.0, 55, [len](double t) { return 0.15 * std::sin(kPi * t / (len - 0.2)); },
      [](double) { return 1200.0; });
}

void Putt(Samples& s) {
  AddNote(s, 0, 0.006, 1250, 0.8, Wave::kSine, {0.0005, 0.006, 0.0, 0.05});
  AddNote(s, 0, 0.004, 2650, 0.35, Wave::kSine, {0.0005, 0.004, 0.0, 0.025});
  AddNoise(
      s, 0, 0.01, Filter::kBandPass, 1.0, 9, [](double u) { return 0.4 * (1 - u / 0.01); },
      [](double) { return 2000.0; });
}

// The close of the players' names at the end of a round: a short rising
// fanfare, two voices a third apart, ending on a held chord.
void Fanfare(Samples& s) {
  const struct {
    double at, held;
    const char* low;
    const char* high;
  } kNotes[] = {{0.0, 0.12, "C5", "E5"}, {0.15, 0.12, "E5", "G5"}, {0.3, 0.12, "G5", "C6"}, {0.45, 0.6, "C5", "E5"}};
  const Envelope brass{0.01, 0.08, 0.75, 0.15};
  for (const auto& n : kNotes) {
    AddNote(s, n.at, n.held, NoteFrequency(n.low), 0.35, Wave::kSaw, brass);
    AddNote(s, n.at, n.held, NoteFrequency(n.high), 0.3, Wave::kSquare, brass);
  }
  AddNote(s, 0.45, 0.6, NoteFrequency("G5"), 0.25, Wave::kTriangle, brass);
}

}  // namespace

bool MakeSound(const Def& d, ArtContext& ctx, Bytes* out, std::string* error) {
  using Plain = void (*)(Samples&);
  static const std::map<std::string, Plain> kRecipes = {{"click", Click},   {"swoosh", Swoosh}, {"wind", Wind},
                                                        {"bounce", Bounce}, {"bird", Bird},     {"cup", Cup},
                                                        {"splash", Splash}, {"wow", Wow},       {"putt", Putt},
                                                        {"fanfare", Fanfare}};
  Samples s;
  std::string recipe = d.Opt("recipe");
  if (recipe == "tune") {
    if (!Tune(d, ctx, &s, error)) return false;
  } else if (auto it = kRecipes.find(recipe); it != kRecipes.end()) {
    it->second(s);
    FadeEnds(s, 0.002);
  } else {
    *error = d.where + ": no sound recipe \"" + recipe + "\"";
    return false;
  }
  Normalise(s, d.Num("peak", 0.85));
  *out = WavFile(s);
  return true;
}

}  // namespace asset
