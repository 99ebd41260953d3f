// A handheld's sync (GETINFO, SEND, RECEIVE) while 1,000 idle sockets and
// 200 clients trickling a request a byte a second hold the server's
// connections, from 60 loopback addresses (20 each). Each iteration is one
// sync on a fresh connection; its wall time is the figure (failed: no
// whole answer within 10 s). One tallyo-server on SQLite; TEEL_BENCH_SERVER
// names another server program to compare with.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "server/accounts/password_hash.h"
#include "server/loadgen/load_connection.h"
#include "server/loadgen/server_process.h"
#include "server/loadgen/simulated_handheld.h"
#include "server/loadgen/slow_clients.h"
#include "server/store/score_store.h"

namespace {

std::string ServerProgram() {
  const char* other = getenv("TEEL_BENCH_SERVER");
  return other ? other : std::string(TEEL_BINARY_DIR) + "/server/program/tallyo-server";
}

void SyncAmongSlowClients(benchmark::State& state) {
  char pattern[] = "/tmp/tallyo-bench-XXXXXX";
  std::string data = ::mkdtemp(pattern);
  std::string error;
  {
    auto store = server::ScoreStore::Open(data + "/scores.db", &error);
    if (!store || !store->CreateAccount("hana", server::HashPassword("secret"), 0, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
  }
  server::ServerProcess process;
  if (!process.Start(ServerProgram(), {"--data", data, "--port", "0"}, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  server::SlowClients crowd;
  crowd.Start(process.port(), {.idle = 1000, .trickling = 200, .per_address = 20, .byte_every_ms = 1000});
  std::this_thread::sleep_for(std::chrono::seconds(3));  // the tricklers well into their requests
  server::SimulatedHandheld handheld("hana", "secret", 1);
  double worst = 0, failed = 0;
  for (auto _ : state) {
    server::LoadConnection connection("127.0.0.1", process.port(), /*timeout_seconds=*/10);
    auto start = std::chrono::steady_clock::now();
    server::SyncOutcome outcome = handheld.Sync(&connection);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(seconds);
    worst = std::max(worst, seconds);
    failed += outcome.failed || !outcome.sent_ok;
  }
  state.counters["worst_sync_s"] = worst;
  state.counters["failed_syncs"] = failed;
  state.counters["crowd_open"] = crowd.open();
  state.counters["crowd_closed_by_server"] = static_cast<double>(crowd.closed_by_server());
  crowd.Stop();
  process.Stop();
  std::filesystem::remove_all(data);
}
BENCHMARK(SyncAmongSlowClients)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  rlimit files{};  // the crowd's 1,200 sockets
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
