// The options of the in-game options dialog, kept for the run only (never
// stored): sound, which is the mixer's own switch, and swing help, which
// the swing panel reads before it shows its help lines.
#pragma once

// Both start on; nothing is written to the registry.
bool SoundIsOff();
void SetSoundOff(bool off);
bool SwingHelpIsOff();
void SetSwingHelpOff(bool off);
