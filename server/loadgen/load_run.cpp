/*
 * Drives the load. Accounts for the handhelds are made in the store up front. RunLoad's threads
 * then take handheld numbers from a shared counter, and each thread simulates one handheld's syncs
 * over its own connection to the matching port. Counts are kept in atomics, along with a
 * per-handheld tally of acknowledged SENDs, which CountLostHandhelds later checks against the
 * results the store holds.
 */
#include "server/loadgen/load_run.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "server/accounts/password_hash.h"
#include "server/loadgen/simulated_handheld.h"

namespace server {

namespace {

constexpr uint32_t kResultsPerSync = 7;  // the game's items among the 20 a sync sends

}  // namespace

std::string HandheldName(const LoadOptions& options, uint32_t i) {
  char number[16];
  // Pads the number to five digits with leading zeros: prefix "hh" and i = 42 give "hh00042".
  // Numbers above 99999 just get more digits.
  std::snprintf(number, sizeof number, "%05u", i);
  return options.prefix + number;
}

bool CreateHandheldAccounts(ScoreStore* store, const LoadOptions& options, std::string* error) {
  std::vector<std::string> names;
  for (uint32_t i = 0; i < options.handhelds; ++i)  // bounded by the option
    names.push_back(HandheldName(options, i));
  if (store->CreateAccounts(names, HashPassword(options.password), 0)) return true;
  *error = "cannot create the handhelds' accounts";
  return false;
}

LoadResult RunLoad(const LoadOptions& options) {
  LoadResult result;
  result.acked_sends.assign(options.handhelds, 0);
  std::atomic<uint32_t> next{0};
  std::atomic<uint64_t> requests{0}, failed{0};
  auto start = std::chrono::steady_clock::now();
  auto deadline = start + std::chrono::duration<double>(options.max_seconds);
  std::vector<std::thread> threads;
  for (int t = 0; t < options.threads; ++t) {
    // Each thread opens one connection per port, so handheld i uses that thread's connection to
    // ports[i % ports.size()].
    threads.emplace_back([&, t] {
      std::vector<std::unique_ptr<LoadConnection>> clients;
      for (int port : options.ports) clients.push_back(std::make_unique<LoadConnection>(options.host, port));
      for (;;) {  // bounded by the handheld count and the deadline
        uint32_t i = next.fetch_add(1);
        // The deadline and the stop flag are checked before each new handheld. A handheld already
        // begun runs all its syncs unless stop is set, even past the deadline.
        if (i >= options.handhelds || std::chrono::steady_clock::now() > deadline ||
            (options.stop && options.stop->load()))
          break;
        SimulatedHandheld handheld(HandheldName(options, i), options.password, i);
        LoadConnection* client = clients[i % clients.size()].get();
        for (uint32_t s = 0; s < options.syncs_each && !(options.stop && options.stop->load()); ++s) {
          SyncOutcome o = handheld.Sync(client);
          requests += o.requests;
          if (o.sent_ok) ++result.acked_sends[i];  // only this thread touches handheld i
          if (o.failed) ++failed;
        }
      }
      (void)t;
    });
  }
  // Joining every thread before acked_sends is read makes each thread's per-element writes visible
  // here.
  for (std::thread& th : threads) th.join();
  result.requests = requests;
  result.failed_syncs = failed;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return result;
}

uint32_t CountLostHandhelds(ScoreStore* store, const LoadOptions& options, const LoadResult& result) {
  SectionInfo section;
  // Without the section nothing can be checked, so every handheld counts as lost.
  if (!store->FindSection("Teeline2", 30, &section)) return options.handhelds;
  uint32_t lost = 0;
  for (uint32_t i = 0; i < options.handhelds; ++i) {  // bounded by the option
    if (!result.acked_sends[i]) continue;
    Account account;
    if (!store->FindAccount(HandheldName(options, i), &account) ||
        store->RecentResults(account.id, section.id, 1 << 20).size() < kResultsPerSync * result.acked_sends[i])
      ++lost;
  }
  return lost;
}

}  // namespace server
