// Inside the client: the one connection to the cradled handheld's agent,
// and a request over it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rapi/protocol.h"

namespace rapi {

// Opens a greeted connection to the agent of the cradled handheld; -1 when
// none answers.
int ConnectAgent();

// One request over the session's connection; false when it is not open
// or broke (it is then closed, and CeRapiGetError says so).
bool Call(uint32_t op, const std::vector<uint8_t>& payload, uint32_t* result, std::vector<uint8_t>* reply);

void SetHandheldError(uint32_t error);

}  // namespace rapi
