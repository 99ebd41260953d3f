// The options of the in-game options dialog, kept for the run only (never
// stored): sound, which is the mixer's own switch, swing help, which the
// swing panel reads before it shows its help lines, and picking up at par
// + 5, which the golf screen hands to its round.
#pragma once

// All start on; nothing is written to the registry.
bool SoundIsOff();
void SetSoundOff(bool off);
bool SwingHelpIsOff();
void SetSwingHelpOff(bool off);
// On: a person picks up at par + 5. Off: people play every hole out (up to
// the most strokes a hole is played for).
bool PickUpIsOn();
void SetPickUp(bool on);
