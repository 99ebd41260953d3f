// The scripted human's taps.
#include "tests/screens/golf/scripted_human.h"

std::string Tap(int at, int x, int y) {
  return "at " + std::to_string(at) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" + "at " +
         std::to_string(at + 50) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string ScriptedHuman(int from, int until, int cycle) {
  std::string s;
  for (int t = from; t + cycle <= until; t += cycle) {
    s += Tap(t, 60, 306);          // scoreboard OK (between holes)
    s += Tap(t + 400, 175, 305);   // arm the swing
    s += Tap(t + 700, 120, 150);   // start the meter
    s += Tap(t + 1650, 120, 150);  // power, near the top of the arc
    s += Tap(t + 2400, 120, 150);  // skip the rest of a flight (ignored by the meter)
    s += Tap(t + 3600, 120, 150);
    s += Tap(t + 4800, 120, 150);  // an opponent's flight too
  }
  return s;
}
