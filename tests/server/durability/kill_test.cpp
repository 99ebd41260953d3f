// An "OK" to SEND means the items are on disk: the server is killed with
// SIGKILL in the middle of a load run, and every result it acknowledged is
// in the database afterwards; the server then starts and serves again.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "server/loadgen/load_run.h"
#include "server/loadgen/server_process.h"
#include "tests/server/support/server_fixture.h"

namespace server_test {
namespace {

const std::string kServer = std::string(TEEL_BINARY_DIR) + "/server/program/tallyo-server";

TEST(Durability, EverythingAcknowledgedBeforeASigkillIsThereAfterIt) {
  TempDir data;
  std::atomic<bool> stop{false};
  server::LoadOptions load;
  load.handhelds = 300;
  load.syncs_each = 1000;  // more than 1.5 s of load: the kill comes in the middle
  load.threads = 4;
  load.max_seconds = 30;
  load.stop = &stop;
  std::string error;
  {
    auto store = server::ScoreStore::Open(data.path + "/scores.db", &error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(server::CreateHandheldAccounts(store.get(), load, &error)) << error;
  }
  server::ServerProcess process;
  ASSERT_TRUE(process.Start(kServer, {"--data", data.path, "--port", "0"}, &error)) << error;
  load.ports = {process.port()};

  server::LoadResult result;
  std::thread run([&] { result = server::RunLoad(load); });
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  process.Kill();
  stop = true;
  run.join();

  uint64_t acked = 0;
  for (uint32_t n : result.acked_sends) acked += n;
  ASSERT_GT(acked, 0u) << "no SEND was answered before the kill";
  ASSERT_GT(result.failed_syncs, 0u) << "the load ended before the kill";
  auto store = server::ScoreStore::Open(data.path + "/scores.db", &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(server::CountLostHandhelds(store.get(), load, result), 0u) << acked << " SENDs acknowledged";

  server::ServerProcess again;
  ASSERT_TRUE(again.Start(kServer, {"--data", data.path, "--port", "0"}, &error)) << error;
  httplib::Client client("127.0.0.1", again.port());
  auto res =
      client.Post("/Teeline2.asp", "verb=GETINFO&user=" + server::HandheldName(load, 0) + "&password=" + load.password,
                  "application/x-www-form-urlencoded");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->body.substr(0, 2), "OK");
}

}  // namespace
}  // namespace server_test
