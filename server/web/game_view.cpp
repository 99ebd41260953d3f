/*
 * Turns raw values and packed times into the numbers and dates that both the pages and the JSON
 * show.
 */
#include "server/web/game_view.h"

#include <cstdio>

#include "scorelib/store/tallyo_time.h"

namespace server {

// Integer division truncates: 2456 with divisor 10 shows as 245.
uint32_t ShownNumber(const RankingView& r, uint32_t value) { return r.divisor > 1 ? value / r.divisor : value; }

std::string ShownValue(const RankingView& r, uint32_t value) {
  std::string out = std::to_string(ShownNumber(r, value));
  // Only "%" and "yd" get a suffix; any other unit shows the bare number.
  if (r.unit == "%") return out + " %";
  if (r.unit == "yd") return out + " yd";
  return out;
}

std::string ShownDate(uint32_t time) {
  if (!time) return "";
  tallyo::CivilTime t = tallyo::UnpackTallyoTime(time);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year % 10000, t.month % 100, t.day % 100);
  return text;
}

}  // namespace server
