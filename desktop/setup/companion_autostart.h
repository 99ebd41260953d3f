// Registers the desktop companion to start whenever the handheld connects:
// "Tallyo" under the desktop's "AutoStartOnConnect" key.
#pragma once

#include <string>

namespace tallyo_setup {

extern const char16_t kAutoStartKey[];
extern const char16_t kAutoStartValue[];

// The companion's path: the desktop's system folder + "\TallyoPC.exe", or
// + "\_TallyoPC.exe" when that is the newer copy (after a self-update).
std::u16string CompanionPath();
// Creates the key when missing and (re)writes the value; false on failure.
bool RegisterCompanion();

}  // namespace tallyo_setup
