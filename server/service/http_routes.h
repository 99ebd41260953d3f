// The score server on HTTP: the section scripts ("/Teeline2.asp" and any
// other "/<script>.asp"), "/News.exe" and "/News/<name>", "/checkuser.asp",
// the sign-up page and the leaderboards.
#pragma once

#include <memory>
#include <string>
#include <thread>

#include "server/service/score_service.h"

namespace httplib {
class Server;
}

namespace server {

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;            // 0: any free port
  std::string data_dir;       // holds News/ and, by default, the SQLite file
  std::string database;       // empty: data_dir/scores.db; or a postgresql:// URL
  size_t max_body = 1 << 20;  // larger bodies are refused before they are read
  int threads = 64;           // request threads (0: the library's default, 8 here)
  bool log = false;           // a line per request on stderr
};

class ScoreHttpServer {
 public:
  ScoreHttpServer();
  ~ScoreHttpServer();
  // Opens the database, binds and serves on a thread of its own.
  bool Start(const ServerOptions& options, std::string* error);
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  void Stop();
  ScoreService* service() { return service_.get(); }

 private:
  void Route();

  ServerOptions options_;
  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<ScoreService> service_;
  std::unique_ptr<httplib::Server> http_;
  std::thread thread_;
  int port_ = -1;
};

}  // namespace server
