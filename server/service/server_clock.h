// The server's clock as the handhelds count time: UTC, packed as TallyoTime.
#pragma once

#include <cstdint>
#include <ctime>

namespace server {

uint32_t TallyoTimeOf(std::time_t t);
uint32_t NowTallyoTime();

}  // namespace server
