// Decompression speed of data file members (archives held in memory, so
// only the reader and the decoders are measured), in bytes per second of
// unpacked output.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_extract.h"

namespace {

// Looks a file up by name in a linear cache. On a miss it reads the whole file from
// TEEL_TESTDATA/rar/ and caches it. A file that cannot be read gives an empty vector, and that
// empty entry is cached as well.
const std::vector<uint8_t>& Archive(const std::string& name) {
  static std::vector<std::pair<std::string, std::vector<uint8_t>>> cache;
  for (auto& [n, bytes] : cache)
    if (n == name) return bytes;
  std::ifstream in(std::string(TEEL_TESTDATA) + "/rar/" + name, std::ios::binary);
  cache.emplace_back(name, std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {}));
  return cache.back().second;
}

// The archive bytes are wrapped in a memory source once, before timing. Each iteration extracts
// the member into a buffer that is released with std::free, and adds its unpacked size to total.
// The first failed extraction reports an error and stops the loop.
void BM_Extract(benchmark::State& state, const char* archive, const char* member) {
  const std::vector<uint8_t>& bytes = Archive(archive);
  if (bytes.empty()) {  // a clone away from the shared test data
    state.SkipWithError(("cannot read shared test file " + std::string(TEEL_TESTDATA) + "/rar/" + archive).c_str());
    return;
  }
  MemoryArchiveSource src(bytes.data(), bytes.size());
  uint64_t total = 0;
  for (auto _ : state) {
    uint32_t size = 0;
    uint8_t* data = RarExtract(src, member, &size);
    if (!data) {
      state.SkipWithError("extraction failed");
      break;
    }
    benchmark::DoNotOptimize(data);
    std::free(data);
    total += size;
  }
  // Using the summed unpacked sizes makes the reported rate bytes of output per second.
  state.SetBytesProcessed(int64_t(total));
}

// label becomes the benchmark's name after "BM_Extract/"; member is the path of the member inside
// the archive.
struct Case {
  const char* label;
  const char* archive;
  const char* member;
};

const Case kCases[] = {
    {"v2_stored_p0", "test_v2.rar", "p0.bin"},
    {"v2_m1_p1", "test_v2.rar", "p1.bin"},
    {"v2_m3_p3", "test_v2.rar", "p3.bin"},
    {"v2_m5_p5", "test_v2.rar", "p5.bin"},
    {"v2_audio_pMM", "test_v2.rar", "pMM.bin"},
    {"v2_solid_p5_solid", "test_v2solid5.rar", "p5_solid.bin"},  // decodes p5.bin too
    {"v15_exe", "Rar15.rar", "EXE\\TEST.EXE"},
    {"v15_jpg", "Rar15.rar", "JPG\\TEST.JPG"},
    {"v15_txt", "Rar15.rar", "TECT.TXT"},
    {"v20_exe", "Rar2.rar", "exe\\test.exe"},
    {"v20_jpg", "Rar2.rar", "jpg\\test.jpg"},
    {"v20_txt", "Rar2.rar", "????.txt"},
};

// The lambda runs during static initialisation, so one benchmark per case, such as
// "BM_Extract/v15_exe", is registered before the benchmark main starts. Each registration forwards
// that case's archive and member to BM_Extract.
const bool kRegistered = [] {
  for (const Case& c : kCases)
    benchmark::RegisterBenchmark((std::string("BM_Extract/") + c.label).c_str(), BM_Extract, c.archive, c.member);
  return true;
}();

}  // namespace
