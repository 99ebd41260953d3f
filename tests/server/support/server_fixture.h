// A score server for one test: in this process on a free loopback port, on
// a fresh SQLite file, or on a fresh PostgreSQL database when the test runs
// under support/with_postgres.sh. Helpers post bodies and build params.
#pragma once

#include <gtest/gtest.h>
#include <httplib.h>
#include <libpq-fe.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/skip.h"
#include "scorelib/sync/hex.h"
#include "server/accounts/password_hash.h"
#include "server/app/score_http_server.h"

namespace server_test {

// The answer to a wrong name or password.
inline const std::string kBadAccount = "ERThe user name or password is not correct.";

inline std::string Hex(std::initializer_list<uint32_t> words) {
  std::string out;
  for (uint32_t w : words) tallyo::AppendHexU32(&out, w);
  return out;
}

inline std::string HexBytes(const std::string& bytes) {
  std::string out;
  tallyo::AppendHexBytes(&out, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  return out;
}

// A 30-byte game item with `value` at offset 20, as the game writes it.
inline std::string GameItem(uint32_t value, size_t size = 30) {
  std::string data(size, '\0');
  for (int i = 0; i < 4; ++i) data[20 + i] = static_cast<char>(value >> (8 * i));
  return data;
}

struct TempDir {
  TempDir() {
    char pattern[] = "/tmp/tallyo-server-XXXXXX";
    path = ::mkdtemp(pattern);
  }
  // A process the test started may still be writing its last file here as
  // it ends (a browser's helpers): removal is tried again for a second
  // rather than thrown out of a destructor.
  ~TempDir() {
    for (int attempt = 0; attempt < 50; ++attempt) {
      std::error_code error;
      std::filesystem::remove_all(path, error);
      if (!error) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  std::string path;
};

inline bool WantsPostgres() {
  const char* e = getenv("TEEL_SERVER_ENGINE");
  return e && std::string(e) == "postgres";
}

// A fresh database in the throw-away cluster the wrapper started (its
// address in the PG* variables); the URL names it.
inline std::string FreshPostgresDatabase() {
  static std::mt19937_64 rng(std::random_device{}());
  std::string name = "tallyo_" + std::to_string(getpid()) + "_" + std::to_string(rng() % 1000000000);
  PGconn* admin = PQconnectdb("dbname=postgres");
  bool ok = PQstatus(admin) == CONNECTION_OK;
  if (ok) {
    PGresult* r = PQexec(admin, ("CREATE DATABASE " + name).c_str());
    ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
  }
  PQfinish(admin);
  return ok ? "postgresql:///" + name : "";
}

class ServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (WantsPostgres()) {
      if (const char* why = getenv("TEEL_NO_POSTGRES")) TEEL_SKIP_OUTSIDE_CI("PostgreSQL suite skipped: " << why);
      options_.database = FreshPostgresDatabase();
      ASSERT_FALSE(options_.database.empty()) << "cannot create a database in the throw-away cluster";
    }
    options_.data_dir = dir_.path;
    options_.port = 0;
    Configure(&options_);
    std::string error;
    ASSERT_TRUE(server_.Start(options_, &error)) << error;
  }
  void TearDown() override { server_.Stop(); }
  virtual void Configure(server::ServerOptions*) {}

  void AddAccount(const std::string& name, const std::string& password) {
    std::string error;
    ASSERT_TRUE(server_.service()->store()->CreateAccount(name, server::HashPassword(password), 0, &error)) << error;
  }

  // The answer body, whatever the HTTP status.
  std::string Post(const std::string& path, const std::string& body) {
    httplib::Client client("127.0.0.1", server_.port());
    auto res = client.Post(path.c_str(), body, "application/x-www-form-urlencoded");
    return res ? res->body : "(no answer)";
  }
  std::string Get(const std::string& path) {
    httplib::Client client("127.0.0.1", server_.port());
    auto res = client.Get(path.c_str());
    return res ? res->body : "(no answer)";
  }
  std::string Sync(const std::string& verb, const std::string& user, const std::string& password,
                   const std::string& param = "", bool with_param = true) {
    std::string body = "verb=" + verb + "&user=" + user + "&password=" + password;
    if (with_param) body += "&param=" + param;
    return Post("/Teeline2.asp", body + std::string(1, '\0'));
  }

  TempDir dir_;
  server::ServerOptions options_;
  server::ScoreHttpServer server_;
};

}  // namespace server_test
