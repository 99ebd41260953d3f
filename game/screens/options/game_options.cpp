#include "game/screens/options/game_options.h"

#include "game/media/sound/sound_mixer.h"

namespace {

bool SwingHelpOff = false;
bool PickUp = true;

}  // namespace

// The mixer keeps the sound switch itself, so that every PlaySound sees it.
bool SoundIsOff() { return !SoundOption(); }
void SetSoundOff(bool off) { SetSoundOption(!off); }

bool SwingHelpIsOff() { return SwingHelpOff; }
void SetSwingHelpOff(bool off) { SwingHelpOff = off; }

bool PickUpIsOn() { return PickUp; }
void SetPickUp(bool on) { PickUp = on; }
