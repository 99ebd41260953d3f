// The scripted human's taps.
#include "tests/screens/golf/scripted_human.h"

#include <fstream>
#include <iterator>

// Script lines "at T down X Y" and then "up" at the same point 50 ms later.
std::string Tap(int at, int x, int y) {
  return "at " + std::to_string(at) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n" + "at " +
         std::to_string(at + 50) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

std::string ScriptedHuman(int from, int until, int cycle) {
  std::string s;
  // Only whole cycles that end by `until` are emitted: from 0 until 10000 with cycle 5000 gives
  // two cycles, at 0 and 5000.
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

// One tap at (190, 180) per course step, 300 ms apart. Holes then map to a 9-column grid: hole 12
// goes to column (12-1)%9 = 2, so x = 78+5 = 83, and to the lower row, so y = 255+5 = 260.
std::string PracticeOn(int course, const std::vector<int>& holes) {
  static const int kColumns[9] = {39, 59, 78, 98, 118, 137, 157, 176, 196};
  std::string s = Tap(3100, 120, 309);
  int t = 4000;
  for (int i = 0; i < course; ++i, t += 300) s += Tap(t, 190, 180);
  for (int h : holes) {
    s += Tap(t, kColumns[(h - 1) % 9] + 5, (h <= 9 ? 220 : 255) + 5);
    t += 200;
  }
  s += Tap(t, 190, 300);
  s += Tap(t + 2000, 190, 300);
  return s;
}

std::string FeebleSwings(int from, int count) {
  std::string s;
  // The power tap comes only 150 ms after the meter starts, against 950 ms in ScriptedHuman.
  // Swings are 3 s apart.
  for (int i = 0, t = from; i < count; ++i, t += 3000)
    s += Tap(t + 400, 175, 305) + Tap(t + 700, 120, 150) + Tap(t + 850, 120, 150);
  return s;
}

std::string TogglePickUp(int at) {
  return Tap(at, 215, 308) + Tap(at + 200, 120, 90) + Tap(at + 500, 20, 80) + Tap(at + 700, 117, 254);
}

bool LoseHoleTwo(const std::filesystem::path& device) {
  const std::filesystem::path course = device / "fs" / "Vareded" / "lakeside.crs";
  std::string bytes;
  {
    std::ifstream in(course, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Changes the first "HL02" tag to "HX02" and rewrites the course file. Returns false when the
  // tag is absent, which also covers a missing file because it reads as empty.
  const size_t tag = bytes.find("HL02");
  if (tag == std::string::npos) return false;
  bytes[tag + 1] = 'X';
  std::ofstream(course, std::ios::binary | std::ios::trunc) << bytes;
  return true;
}
