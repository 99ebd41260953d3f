// The score server under many handhelds (loopback only, bounded in count
// and time): each simulated handheld does GETINFO, SEND of 20 items and
// RECEIVE. Reports requests and items a second, and items lost (must be 0).
//
//   SqliteOneServer    one server process on the embedded database
//   PostgresTwoServers two server processes sharing one PostgreSQL; the
//                      rankings both serve must agree
// Each run stops after 180 s whatever is left (counted in the figures).
//
// Without a PostgreSQL in the environment the program runs itself again
// under Debian's pg_virtualenv, which makes a throw-away cluster.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "scorelib/sync/hex.h"
#include "server/loadgen/load_run.h"
#include "server/loadgen/server_process.h"

namespace {

// TEEL_BENCH_SERVER names another server program to compare with.
const std::string kServer =
    getenv("TEEL_BENCH_SERVER") ? getenv("TEEL_BENCH_SERVER") : std::string(TEEL_BINARY_DIR) + "/server/program/tallyo-server";
constexpr uint32_t kHandhelds = 10000;
constexpr double kMaxSeconds = 180;

struct TempDir {
  TempDir() {
    char pattern[] = "/tmp/tallyo-bench-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string path;
};

double OwnCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// CPU time of the servers and of the load generator (this process) over a
// run: the machine is shared, so CPU time a request tells more than wall
// time, and the load generator's share says what it took from the servers.
struct CpuUse {
  double servers = 0, load = 0;
};

void Report(benchmark::State& state, const server::LoadOptions& load, const server::LoadResult& r,
            server::ScoreStore* store, const CpuUse& cpu) {
  state.SetIterationTime(r.seconds);
  uint64_t acked = 0;
  for (uint32_t n : r.acked_sends) acked += n;
  state.counters["requests/s"] = static_cast<double>(r.requests) / r.seconds;
  state.counters["items/s"] = static_cast<double>(acked * 20) / r.seconds;
  state.counters["handhelds"] = load.handhelds;
  state.counters["failed_syncs"] = static_cast<double>(r.failed_syncs);
  state.counters["handhelds_losing_items"] = server::CountLostHandhelds(store, load, r);
  double requests = static_cast<double>(std::max<uint64_t>(r.requests, 1));
  state.counters["server_cpu_us/request"] = cpu.servers * 1e6 / requests;
  state.counters["loadgen_cpu_us/request"] = cpu.load * 1e6 / requests;
  state.counters["loadgen_cpu_share"] = cpu.load / std::max(cpu.load + cpu.servers, 1e-9);
}

void SqliteOneServer(benchmark::State& state) {
  for (auto _ : state) {
    TempDir data;
    server::LoadOptions load;
    load.handhelds = kHandhelds;
    load.threads = static_cast<int>(state.range(0));
    load.max_seconds = kMaxSeconds;
    std::string error;
    auto store = server::ScoreStore::Open(data.path + "/scores.db", &error);
    if (!store || !server::CreateHandheldAccounts(store.get(), load, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    server::ServerProcess process;
    if (!process.Start(kServer, {"--data", data.path, "--port", "0"}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    load.ports = {process.port()};
    CpuUse cpu{-process.CpuSeconds(), -OwnCpuSeconds()};
    server::LoadResult r = server::RunLoad(load);
    cpu.servers += process.CpuSeconds();
    cpu.load += OwnCpuSeconds();
    process.Stop();
    Report(state, load, r, store.get(), cpu);
  }
}
BENCHMARK(SqliteOneServer)->Arg(8)->Arg(32)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

std::string FreshDatabase() {
  static std::mt19937_64 rng(std::random_device{}());
  std::string name = "bench_" + std::to_string(rng() % 1000000000);
  PGconn* admin = PQconnectdb("dbname=postgres");
  PGresult* r = PQexec(admin, ("CREATE DATABASE " + name).c_str());
  bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
  PQclear(r);
  PQfinish(admin);
  return ok ? "postgresql:///" + name : "";
}

// The course ranking as a server gives it: the ten best and the count.
std::string RankingSeenBy(int port, const server::LoadOptions& load) {
  httplib::Client client("127.0.0.1", port);
  std::string ids;
  tallyo::AppendHexU32(&ids, 11);
  for (uint32_t slot = 0; slot <= 10; ++slot) tallyo::AppendHexU32(&ids, 0x60001010 + slot);
  auto res =
      client.Post("/Teeline2.asp",
                  "verb=RECEIVE&user=" + server::HandheldName(load, 0) + "&password=" + load.password + "&param=" + ids,
                  "application/x-www-form-urlencoded");
  return res ? res->body : "";
}

void PostgresTwoServers(benchmark::State& state) {
  if (!getenv("PGHOST")) {
    state.SkipWithError("no PostgreSQL (pg_virtualenv missing?)");
    return;
  }
  for (auto _ : state) {
    TempDir a, b;
    server::LoadOptions load;
    load.handhelds = kHandhelds;
    load.threads = static_cast<int>(state.range(0));
    load.max_seconds = kMaxSeconds;
    std::string url = FreshDatabase(), error;
    auto store = url.empty() ? nullptr : server::ScoreStore::Open(url, &error);
    if (!store || !server::CreateHandheldAccounts(store.get(), load, &error)) {
      state.SkipWithError(("cannot prepare the database: " + error).c_str());
      return;
    }
    server::ServerProcess one, two;
    if (!one.Start(kServer, {"--data", a.path, "--port", "0", "--database", url}, &error) ||
        !two.Start(kServer, {"--data", b.path, "--port", "0", "--database", url}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    load.ports = {one.port(), two.port()};
    CpuUse cpu{-one.CpuSeconds() - two.CpuSeconds(), -OwnCpuSeconds()};
    server::LoadResult r = server::RunLoad(load);
    cpu.servers += one.CpuSeconds() + two.CpuSeconds();
    cpu.load += OwnCpuSeconds();
    std::string seen_one = RankingSeenBy(one.port(), load), seen_two = RankingSeenBy(two.port(), load);
    one.Stop();
    two.Stop();
    Report(state, load, r, store.get(), cpu);
    state.counters["rankings_agree"] = !seen_one.empty() && seen_one == seen_two;
  }
}
BENCHMARK(PostgresTwoServers)->Arg(8)->Arg(32)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  if (!getenv("PGHOST") && !getenv("TEEL_BENCH_UNDER_PG") && access("/usr/bin/pg_virtualenv", X_OK) == 0) {
    setenv("TEEL_BENCH_UNDER_PG", "1", 1);
    std::vector<char*> args = {const_cast<char*>("pg_virtualenv"), const_cast<char*>("-t")};
    for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execv("/usr/bin/pg_virtualenv", args.data());
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
