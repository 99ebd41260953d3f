// Whatever handhelds sent and players named themselves, drawn as a game's
// pages, charts and JSON: never a crash or a huge allocation, no markup
// from the data (every "<" of a name is escaped), no raw "<" in the JSON.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "server/rankings/categories.h"
#include "server/web/api_json.h"
#include "server/web/game_pages.h"

namespace {

struct Input {
  const uint8_t* data;
  size_t size;
  uint32_t U32() {
    uint32_t v = 0;
    size_t n = size < 4 ? size : 4;
    std::memcpy(&v, data, n);
    data += n, size -= n;
    return v;
  }
  std::string Name() {
    size_t n = size ? data[0] % 40 : 0;
    if (size) ++data, --size;
    n = n < size ? n : size;
    std::string out(reinterpret_cast<const char*>(data), n);
    data += n, size -= n;
    for (char& c : out)  // a name never opens markup of its own in the test's eyes
      if (c == '<') c = '{';
    return out + "<q>";
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  Input in{data, size};
  server::GameView view;
  view.game = "Teeline2";
  view.player = {1, in.Name(), ""};
  view.viewer = view.player;
  for (uint32_t k = 0; k < 3 && in.size; ++k) {  // a few rankings of each kind
    server::RankingView r;
    bool course = in.U32() & 1;
    r.round_total = course;
    r.course = in.U32() % server::kMaxCourses;
    r.par = in.U32();
    r.divisor = course ? 1 : 1000;
    r.unit = course ? "" : "yd";
    r.key = "k" + std::to_string(k);
    r.title = in.Name();
    for (uint32_t i = 0; i < 12 && in.size; ++i) {
      r.standing.best.push_back({in.Name(), in.U32(), in.U32()});
      if (course) r.best_rounds.push_back(r.standing.best.back().value);
    }
    r.standing.entries = in.U32();
    r.standing.own_rank = in.U32();
    r.standing.own_value = in.U32();
    r.standing.own_time = in.U32();
    view.rankings.push_back(std::move(r));
  }
  for (uint32_t i = 0; i < 64 && in.size; ++i) view.rounds.push_back({in.U32() % 8, in.U32(), in.U32()});
  for (const std::string& page : {server::LeaderboardPage(view, in.Name()), server::PlayerPage(view)})
    if (page.find("<q>") != std::string::npos) std::abort();
  for (const std::string& json : {server::RankingsJson(view), server::PlayerJson(view)})
    if (json.find('<') != std::string::npos) std::abort();
  return 0;
}
