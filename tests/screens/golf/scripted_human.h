// A scripted human for the headless game: plays by tapping the swing panel
// only. Every cycle it arms the swing, taps to start the meter and taps
// again for the power; taps on the view later skip the rest of a shot in
// flight (the meter of the easy scheme ignores them), and a tap where the scoreboard's OK lies takes the card away
// between holes (on the golf screen that spot is the plain info bar).
// With it, the other scripts and set-ups the golf and replay runs share.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Taps from `from` to `until` (virtual milliseconds), one cycle every
// `cycle` ms.
std::string ScriptedHuman(int from, int until, int cycle = 6000);
// A press and a release 50 ms later.
std::string Tap(int at, int x, int y);
// Title: practice; page one: the course (0 the first, 1 the next) and the
// ticked holes; next; page two: start.
std::string PracticeOn(int course, const std::vector<int>& holes);
// Feeble swings, one every 3 s: the second tap comes right after the first,
// so the ball hardly moves and the hole is never finished by holing out.
std::string FeebleSwings(int from, int count);
// The menu's options dialog at `at`: "Pick up at par + 5" (its third box)
// toggled and applied.
std::string TogglePickUp(int at);
// Takes hole 2 out of the first course's file in the device folder (its
// chunk renamed); false when the file holds no hole 2.
bool LoseHoleTwo(const std::filesystem::path& device);
