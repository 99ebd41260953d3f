/*
 * Start opens the store, builds the service, route context and router on it, then hands Handle and
 * a refusal builder to the event server, which calls Handle on its worker threads. Each member
 * points into the ones made before it, so requests can only arrive once Start has built them all.
 */
#include "server/app/score_http_server.h"

#include <cstdio>
#include <filesystem>

#include "server/http/router.h"
#include "server/protocol/answers.h"
#include "server/routes/score_routes.h"

namespace server {

ScoreHttpServer::ScoreHttpServer() = default;
// Stopping first joins the workers, so no request is still in Handle while the router and store
// are destroyed.
ScoreHttpServer::~ScoreHttpServer() { Stop(); }

std::string ScoreHttpServer::Url(const std::string& path) const {
  return "http://" + options_.host + ":" + std::to_string(port()) + path;
}

// -1 until Start has made the event server.
int ScoreHttpServer::port() const { return http_ ? http_->port() : -1; }

size_t ScoreHttpServer::open_connections() const { return http_ ? http_->open_connections() : 0; }

bool ScoreHttpServer::Start(const ServerOptions& options, std::string* error) {
  options_ = options;
  std::error_code ec;
  // The error is ignored, so Start goes on whether the directory exists already or cannot be made.
  std::filesystem::create_directories(options_.data_dir + "/News", ec);
  std::string where = options_.database.empty() ? options_.data_dir + "/scores.db" : options_.database;
  store_ = ScoreStore::Open(where, error);
  if (!store_) return false;
  service_ = std::make_unique<ScoreService>(store_.get(), options_.sections);
  context_ = std::make_unique<RouteContext>();
  context_->service = service_.get();
  context_->news_dir = options_.data_dir + "/News";
  context_->courses = options_.courses;
  router_ = std::make_unique<Router>();
  AddScoreRoutes(context_.get(), router_.get());
  // Every refusal is "ER" and a sentence, whatever the HTTP status: the
  // handhelds and the setup program look at the text only.
  auto refusal = [](int status, const std::string& why) {
    HttpResponse res;
    res.status = status;
    res.body = ErrorAnswer(why);
    return res;
  };
  http_ = std::make_unique<EventServer>([this](const HttpRequest& req, HttpResponse* res) { Handle(req, res); },
                                        refusal, options_.limits);
  return http_->Start(options_.host, options_.port, error);
}

void ScoreHttpServer::Handle(const HttpRequest& req, HttpResponse* res) const {
  if (!router_->Serve(req, res)) {
    res->status = 404;
    res->body = ErrorAnswer("Not found.");
  }
  // %.2s prints at most the body's first two characters, enough to tell an "ER" refusal.
  if (options_.log)
    std::fprintf(stderr, "%s %s %s %d %.2s\n", req.remote_address.c_str(), req.method.c_str(), req.path.c_str(),
                 res->status, res->body.c_str());
}

void ScoreHttpServer::Stop() {
  if (http_) http_->Stop();
}

}  // namespace server
