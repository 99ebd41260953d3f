/*
 * Keeps routes in the order they were added. Each request runs the first route whose method
 * matches exactly and whose path is equal or, for a prefix route, begins the request's path.
 */
#include "server/http/router.h"

namespace server {

void Router::Exact(std::string method, std::string path, RouteHandler handler) {
  routes_.push_back({std::move(method), std::move(path), false, std::move(handler)});
}

void Router::Prefix(std::string method, std::string prefix, RouteHandler handler) {
  routes_.push_back({std::move(method), std::move(prefix), true, std::move(handler)});
}

bool Router::Serve(const HttpRequest& request, HttpResponse* response) const {
  std::string_view path = request.path;
  for (const Route& route : routes_) {  // bounded by the routes added
    if (route.method != request.method) continue;
    // For prefix "/files/" and path "/files/a.txt", the handler gets rest "a.txt". An exact route
    // gets an empty rest.
    if (route.prefix ? path.substr(0, route.path.size()) == route.path : path == route.path) {
      route.handler(request, route.prefix ? path.substr(route.path.size()) : std::string_view(), response);
      return true;
    }
  }
  return false;
}

}  // namespace server
