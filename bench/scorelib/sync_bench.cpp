// One synchronisation round of 500 send-once items against a loopback
// server: GETINFO, SEND of all 500, marking, and an empty RECEIVE.
#include <benchmark/benchmark.h>

#include "tests/scorelib/support/fake_score_server.h"
#include "tests/scorelib/support/score_items.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

constexpr uint32_t kItems = 500;

// Puts all items back to unsent, in one opening of the database.
void ResetItems() {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSectionRec* s = tallyo::FindSection(db, tallyo_test::kSection);
  for (uint32_t i = 0; i < kItems; ++i)
    tallyo::StoreItem(s, 0x40000000 + i, {1, 0}, reinterpret_cast<const uint8_t*>(&i), true);
  delete s;
  TallyoCloseDatabase(db);
}

void BM_SyncRound500(benchmark::State& state) {
  tallyo_test::TempDevice device;
  tallyo_test::FakeScoreServer server;
  server.SetAnswer([](const tallyo_test::SeenRequest& r) {
    std::string verb = r.Verb();
    return verb == "GETINFO" ? "OK" + tallyo_test::Hex({0})
           : verb == "SEND"  ? std::string("OK")
                             : "OK" + tallyo_test::Hex({0, 4});
  });
  server.Start();
  tallyo_test::SeedAccount(u"bob", u"pw");
  tallyo_test::SeedSection(server.Url("/Teeline2.asp"));
  for (auto _ : state) {
    state.PauseTiming();
    ResetItems();
    server.Forget();
    state.ResumeTiming();
    if (int code = TallyoSync(0, tallyo_test::kSection); code != 0) {
      state.SkipWithError(
          ("sync failed: " + std::to_string(code) + " after " + std::to_string(server.Seen().size()) + " requests")
              .c_str());
      break;
    }
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_SyncRound500)->Unit(benchmark::kMillisecond);

}  // namespace
