// The store with a game's worth of items: 500 inserted into a new section,
// 500 listed and read back, and the open of such a database, which reads
// the whole file to find damage anywhere in it.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/ce/file.h"
#include "scorelib/tallyo_ce.h"
#include "tests/scorelib/support/temp_device.h"

namespace {

constexpr int kItems = 500;

// Each call opens the database and section, appends items records and closes both. Every record is
// the same 30 zero bytes except byte 20, which holds the index's low 8 bits, so items 0 and 256
// carry the same data.
void Fill(int items) {
  TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
  TallyoSection s = TallyoOpenSection(db, 112, 1, u"Teeline2", 30, u"http://127.0.0.1/Teeline2.asp");
  uint8_t data[30] = {};
  for (int i = 0; i < items; ++i) {
    data[20] = static_cast<uint8_t>(i);
    TallyoInsertItem(s, 0, data, 0);
  }
  TallyoCloseSection(db, s);
  TallyoCloseDatabase(db);
}

void BM_Insert500(benchmark::State& state) {
  tallyo_test::TempDevice device;
  for (auto _ : state) {
    // The file is deleted untimed, so every timed Fill starts without a file and times only the
    // 500 inserts into a new section.
    state.PauseTiming();
    ce::DeleteFileW(u"\\Tallyo\\score.udb");
    state.ResumeTiming();
    Fill(kItems);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_Insert500)->Unit(benchmark::kMillisecond);

void BM_ListAndRead500(benchmark::State& state) {
  tallyo_test::TempDevice device;
  // The database is filled once, outside the timing. Each iteration then times reopening the
  // database and section, listing the ids and reading each item.
  Fill(kItems);
  uint8_t data[30], header[8];
  for (auto _ : state) {
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    TallyoSection s = TallyoOpenSection(db, 112, 0, u"Teeline2", 30, u"");
    uint32_t* ids = TallyoGetAllItemID(s, nullptr);
    // This reads exactly kItems ids and relies on the list holding the 500 items Fill stored. The
    // list's length is never checked.
    for (int i = 0; i < kItems; ++i) benchmark::DoNotOptimize(TallyoGetItemData(s, ids[i], data, header));
    // The id list is returned as a block that the caller frees.
    std::free(ids);
    TallyoCloseSection(db, s);
    TallyoCloseDatabase(db);
  }
  state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_ListAndRead500)->Unit(benchmark::kMillisecond);

// Only the open and close of the filled database are timed.
void BM_Open500(benchmark::State& state) {
  tallyo_test::TempDevice device;
  Fill(kItems);
  for (auto _ : state) {
    TallyoDatabase db = TallyoOpenDatabase(u"score", 0, nullptr);
    benchmark::DoNotOptimize(db);
    TallyoCloseDatabase(db);
  }
}
BENCHMARK(BM_Open500)->Unit(benchmark::kMillisecond);

}  // namespace
