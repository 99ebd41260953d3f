// The round as it stood when a recording began (after its set-up or its
// resume, before its first hole load), in the replay's round-start bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "game/golf/round/round_state.h"

std::vector<uint8_t> EncodeRoundStart(const RoundState& r);
// Puts the recorded round into r (game state, scheme, speed, kept wind);
// false, with r as it was, when the bytes are not a round start or hold a
// value outside the round's tables.
bool DecodeRoundStart(const uint8_t* data, size_t size, RoundState* r);
