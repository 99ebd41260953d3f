// The HTTP/1.1 server under the score service: event-driven (Boost.Asio
// and Boost.Beast), so a connection costs a socket and a little memory, not
// a thread, however slowly it sends. `workers` threads each run an event
// loop with their share of the connections and handle those connections'
// whole requests in place (a password hashing or a commit blocks only that
// loop; reading a slow request blocks nothing).
//
// What a connection may take is bounded: a request (headers and body) must
// be whole within `request_deadline` of its first byte, a kept-alive
// connection without a request is closed after `idle`, one address holds at
// most `max_per_address` connections, and all together `max_connections`.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "server/http/http_message.h"

namespace server {

struct EventServerLimits {
  std::chrono::milliseconds idle{10000};
  std::chrono::milliseconds request_deadline{5000};
  std::chrono::milliseconds write_deadline{10000};
  size_t max_header = 8192;
  size_t max_body = 1 << 20;
  size_t max_connections = 20000;
  size_t max_per_address = 64;
  // Connections from this address (a proxy in front, e.g. nginx) are not
  // capped, and their requests' client is the address its X-Real-IP names.
  std::string trusted_proxy;
  int workers = 32;
};

// Fills the answer of a whole request; runs on a worker thread.
using HttpHandler = std::function<void(const HttpRequest&, HttpResponse*)>;
// The answer to a request that could not be read whole (`status`, and what
// was wrong in a sentence).
using HttpRefusal = std::function<HttpResponse(int status, const std::string& why)>;

class EventServer {
 public:
  EventServer(HttpHandler handler, HttpRefusal refusal, EventServerLimits limits);
  ~EventServer();
  EventServer(const EventServer&) = delete;
  EventServer& operator=(const EventServer&) = delete;

  // Binds (port 0: any free port) and serves on threads of its own.
  bool Start(const std::string& host, int port, std::string* error);
  int port() const;
  // Stops accepting, closes every connection and waits for the workers.
  void Stop();
  size_t open_connections() const;

  class Impl;  // the sockets, threads and counts (event_server.cpp)

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
