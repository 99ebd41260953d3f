/*
 * Packs a Unix time, or the current time, as TallyoTime from its UTC calendar fields.
 */
#include "server/service/server_clock.h"

#include "scorelib/store/tallyo_time.h"

namespace server {

uint32_t TallyoTimeOf(std::time_t t) {
  std::tm utc{};
  gmtime_r(&t, &utc);
  return tallyo::PackTallyoTime({utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec});
}

uint32_t NowTallyoTime() { return TallyoTimeOf(std::time(nullptr)); }

}  // namespace server
