// Which handler answers a request: by method and either the exact path or
// a path prefix (the handler gets the rest), tried in the order added.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/http_message.h"

namespace server {

// `rest`: the path after the prefix (empty for an exact path).
using RouteHandler = std::function<void(const HttpRequest&, std::string_view rest, HttpResponse*)>;

class Router {
 public:
  void Exact(std::string method, std::string path, RouteHandler handler);
  void Prefix(std::string method, std::string prefix, RouteHandler handler);
  // Answers with the first route that matches; false when none does.
  bool Serve(const HttpRequest& request, HttpResponse* response) const;

 private:
  struct Route {
    std::string method, path;
    bool prefix;
    RouteHandler handler;
  };
  std::vector<Route> routes_;
};

}  // namespace server
