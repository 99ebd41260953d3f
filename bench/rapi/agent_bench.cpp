// The remote API's cost: one request's round trip through the agent, and
// copying a library-sized file onto the handheld.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/rapi/agent.h"
#include "platform/rapi/client.h"

namespace {

// Makes a temporary tree with a device folder containing fs/Windows and starts an agent on that
// device folder. It then points TEEL_DESKTOP at a desktop folder whose cradle file names the
// device folder. CeRapiInit comes last, after all of this exists. The destructor undoes the steps
// in reverse and removes the tree.
struct Cradled {
  std::string dir;
  rapi::Agent* agent = nullptr;
  Cradled() {
    char pattern[] = "/tmp/bench-rapi-XXXXXX";
    dir = mkdtemp(pattern);
    std::filesystem::create_directories(dir + "/device/fs/Windows");
    std::string error;
    agent = rapi::StartAgent(dir + "/device", &error);
    setenv("TEEL_DESKTOP", (dir + "/desktop").c_str(), 1);
    std::filesystem::create_directories(dir + "/desktop");
    std::ofstream(dir + "/desktop/cradle") << dir << "/device\n";
    rapi::CeRapiInit();
  }
  ~Cradled() {
    rapi::CeRapiUninit();
    rapi::StopAgent(agent);
    std::filesystem::remove_all(dir);
  }
};

// Each iteration makes one attributes request for a folder the constructor created, so the timing
// covers only the request's trip through the agent.
void BM_RequestRoundTrip(benchmark::State& state) {
  Cradled c;
  for (auto _ : state) benchmark::DoNotOptimize(rapi::CeGetFileAttributes(u"\\Windows"));
}
BENCHMARK(BM_RequestRoundTrip);

// Each iteration creates or truncates the file, writes the whole buffer and closes it. The single
// argument, 3 << 20, is 3,145,728 bytes, and the bytes processed are that size times the iteration
// count.
void BM_CopyLibraryToHandheld(benchmark::State& state) {
  Cradled c;
  std::vector<char> bytes(size_t(state.range(0)), 'x');
  for (auto _ : state) {
    ce::HANDLE f = rapi::CeCreateFile(u"\\Windows\\TallyoCE.dll.new", ce::GENERIC_WRITE, 0, nullptr, ce::CREATE_ALWAYS,
                                      0, nullptr);
    ce::DWORD written = 0;
    rapi::CeWriteFile(f, bytes.data(), ce::DWORD(bytes.size()), &written, nullptr);
    rapi::CeCloseHandle(f);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CopyLibraryToHandheld)->Arg(3 << 20);

}  // namespace
