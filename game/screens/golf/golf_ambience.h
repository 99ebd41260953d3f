// The sounds around a player who is aiming: wind when it blows hard, the
// quiet choices otherwise, and a bird now and then. Advanced in the frame
// step, never while drawing.
#pragma once

#include <cstdint>

void ResetAmbience();
void StepAmbience(uint32_t now);
