// The relay's messages as the desktop reads and writes them on the
// invocation stream: u32 type, u32 length, payload. What the handheld sends
// is outside input: a length above kMaxRelayMessage ends the relay.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rapi/client.h"

namespace tallyo_pc {

// No request or answer of the score protocol comes near this.
constexpr uint32_t kMaxRelayMessage = 1u << 20;

bool ReadRelayMessage(rapi::IRAPIStream* stream, uint32_t* type, std::vector<uint8_t>* payload);
bool WriteRelayMessage(rapi::IRAPIStream* stream, uint32_t type, const std::vector<uint8_t>& payload);

}  // namespace tallyo_pc
