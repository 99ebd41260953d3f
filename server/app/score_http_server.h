// The score server on HTTP: the store, the service and its routes on the
// event-driven server, started and stopped as one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/http/event_server.h"
#include "server/rankings/names.h"
#include "server/service/score_service.h"

namespace server {

class Router;
struct RouteContext;

struct ServerOptions {
  std::string host = "127.0.0.1";
  int port = 8080;       // 0: any free port
  std::string data_dir;  // holds News/ and, by default, the SQLite file
  std::string database;  // empty: data_dir/scores.db; or a postgresql:// URL
  // The games this server keeps scores for, by their section script's
  // name; requests for any other section are refused.
  std::vector<std::string> sections = {"Teeline2"};
  // The courses' names (and pars) the pages show; others are "Course N".
  std::vector<CourseNaming> courses;
  // Connections, deadlines and threads (max_body: larger bodies are
  // refused before they are read; workers: requests handled at once).
  EventServerLimits limits;
  bool log = false;  // a line per request on stderr
};

class ScoreHttpServer {
 public:
  ScoreHttpServer();
  ~ScoreHttpServer();
  // Opens the database, binds and serves on threads of its own.
  bool Start(const ServerOptions& options, std::string* error);
  int port() const;
  std::string Url(const std::string& path) const;
  void Stop();
  ScoreService* service() { return service_.get(); }
  size_t open_connections() const;

 private:
  void Handle(const HttpRequest& req, HttpResponse* res) const;

  ServerOptions options_;
  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<ScoreService> service_;
  std::unique_ptr<RouteContext> context_;
  std::unique_ptr<Router> router_;
  std::unique_ptr<EventServer> http_;
};

}  // namespace server
