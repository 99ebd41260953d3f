// The control panel along the bottom (info bar, swing-arming button, the
// club, spin, hole, turn and grid buttons) and the swing panel with its
// meter, scheme name and help lines.
#pragma once

#include <cstdint>

void DrawControlPanel(uint16_t* dest);
void DrawSwingPanel(uint16_t* dest);
