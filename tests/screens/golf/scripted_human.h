// A scripted human for the headless game: plays by tapping the swing panel
// only. Every cycle it arms the swing, taps to start the meter and taps
// again for the power; taps on the view later skip the rest of a shot in
// flight (the meter of the easy scheme ignores them), and a tap where the scoreboard's OK lies takes the card away
// between holes (on the golf screen that spot is the plain info bar).
#pragma once

#include <string>

// Taps from `from` to `until` (virtual milliseconds), one cycle every
// `cycle` ms.
std::string ScriptedHuman(int from, int until, int cycle = 6000);
// A press and a release 50 ms later.
std::string Tap(int at, int x, int y);
