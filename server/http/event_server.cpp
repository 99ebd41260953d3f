#include "server/http/event_server.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

// Seconds in a sentence, for the deadline's refusal.
std::string Seconds(std::chrono::milliseconds ms) {
  auto s = std::chrono::duration_cast<std::chrono::seconds>(ms).count();
  return std::to_string(s) + (s == 1 ? " second" : " seconds");
}

// What a client that sent a request the parser refused is told.
std::pair<int, std::string> ReadFailure(const beast::error_code& ec) {
  if (ec == http::error::body_limit) return {413, "Request too large."};
  if (ec == http::error::header_limit) return {431, "Bad request: the headers are too large."};
  if (ec == http::error::bad_content_length) return {400, "Bad request: bad Content-Length."};
  if (ec == http::error::bad_chunk || ec == http::error::bad_chunk_extension)
    return {400, "Bad request: bad chunk size."};
  if (ec == http::error::partial_message || ec == http::error::end_of_stream)
    return {400, "Bad request: the body ended before its announced length."};
  if (ec == http::error::bad_transfer_encoding) return {400, "Bad request: bad Transfer-Encoding."};
  return {400, "Bad request: not an HTTP request."};
}

}  // namespace

class EventServer::Impl {
 public:
  Impl(HttpHandler handler, HttpRefusal refusal, EventServerLimits limits)
      : handler(std::move(handler)),
        refusal(std::move(refusal)),
        limits(std::move(limits)),
        loops(static_cast<size_t>(std::max(1, this->limits.workers))),
        acceptor(loops[0]),
        retry(loops[0]) {}

  void Accept();
  // False when the address has its share of connections, or the server all
  // it takes; else the connection is counted until Release.
  bool Admit(const std::string& address);
  void Release(const std::string& address);

  HttpHandler handler;
  HttpRefusal refusal;
  EventServerLimits limits;
  mutable std::mutex lock;
  std::unordered_map<std::string, size_t> per_address;
  size_t total = 0;
  // Declared after the counts: connections still queued in them when the
  // server goes release their counts as they are destroyed.
  // One event loop a thread; each connection lives on one of them, in
  // turn, and its requests are handled there, so a request costs no switch
  // between threads.
  std::vector<asio::io_context> loops;
  size_t next_loop = 0;
  tcp::acceptor acceptor;
  asio::steady_timer retry;  // after a failed accept (out of descriptors), a pause
  std::vector<std::thread> threads;
  int port = -1;
  bool stopped = false;
};

namespace {

// One client connection, living as long as an operation of it is pending.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(EventServer::Impl* server, tcp::socket socket, std::string address)
      : server_(server), socket_(std::move(socket)), timer_(socket_.get_executor()),
        address_(std::move(address)) {}
  ~Connection() { server_->Release(address_); }

  // On the connection's own strand, like everything it does later.
  void Start() {
    asio::dispatch(socket_.get_executor(), [self = shared_from_this()] {
      beast::error_code ignored;
      self->socket_.set_option(tcp::no_delay(true), ignored);
      self->WaitForRequest();
    });
  }

 private:
  // The first byte of the next request, within the idle time.
  void WaitForRequest() {
    if (buffer_.size() > 0) return ReadHeader();
    Arm(server_->limits.idle);
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](beast::error_code ec) {
      self->Disarm();
      if (ec) return self->Close();
      self->ReadHeader();
    });
  }

  // From here the whole request has `request_deadline`, however it trickles.
  void ReadHeader() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(server_->limits.max_header));
    parser_->body_limit(server_->limits.max_body);
    expired_ = false;
    Arm(server_->limits.request_deadline);
    http::async_read_header(socket_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Failed(ec);
      self->ReadBody();
    });
  }

  // A client that waits for "100 Continue" before its body gets it.
  void ReadBody() {
    auto& header = parser_->get();
    if (beast::iequals(header[http::field::expect], "100-continue")) {
      auto go_on = std::make_shared<http::response<http::empty_body>>(http::status::continue_, header.version());
      http::async_write(socket_, *go_on, [self = shared_from_this(), go_on](beast::error_code ec, size_t) {
        if (ec) return self->Failed(ec);
        self->ReadRest();
      });
      return;
    }
    ReadRest();
  }

  void ReadRest() {
    http::async_read(socket_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
      if (ec) return self->Failed(ec);
      self->Disarm();
      self->Handle();
    });
  }

  void Failed(const beast::error_code& ec) {
    Disarm();
    if (expired_) {
      return Refuse(408, "Request not complete within " + Seconds(server_->limits.request_deadline) + ".");
    }
    // A client that went away between requests is no failure to answer.
    if (ec == http::error::end_of_stream && (!parser_ || !parser_->got_some())) return Close();
    if (ec == asio::error::operation_aborted || ec == asio::error::connection_reset) return Close();
    auto [status, why] = ReadFailure(ec);
    Refuse(status, why);
  }

  // The request goes to a worker; its answer comes back to this
  // connection's strand.
  void Handle() {
    auto request = std::make_shared<HttpRequest>();
    auto& message = parser_->get();
    keep_alive_ = message.keep_alive();
    version_ = message.version();
    request->method = std::string(message.method_string());
    std::string_view target(message.target().data(), message.target().size());
    size_t question = target.find('?');
    request->path = std::string(target.substr(0, question));
    if (question != std::string_view::npos) request->query = std::string(target.substr(question + 1));
    for (const auto& field : message) {  // bounded by header_limit
      std::string name(field.name_string());
      for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      request->headers.emplace_back(std::move(name), std::string(field.value()));
    }
    request->body = std::move(message.body());
    request->remote_address = address_;
    if (!server_->limits.trusted_proxy.empty() && address_ == server_->limits.trusted_proxy)
      if (std::string real = request->Header("x-real-ip"); !real.empty()) request->remote_address = real;
    parser_.reset();
    HttpResponse answer;
    try {
      server_->handler(*request, &answer);
    } catch (const std::exception&) {
      answer = server_->refusal(500, "The server failed; try again later.");
    }
    Write(std::move(answer), keep_alive_);
  }

  void Refuse(int status, const std::string& why) { Write(server_->refusal(status, why), false); }

  void Write(HttpResponse answer, bool keep_alive) {
    auto out = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(answer.status),
                                                                   version_ ? version_ : 11);
    out->set(http::field::content_type, answer.content_type);
    for (const auto& [name, value] : answer.headers) out->insert(name, value);  // bounded by the handler's
    out->body() = std::move(answer.body);
    out->keep_alive(keep_alive);
    out->prepare_payload();
    Arm(server_->limits.write_deadline);
    http::async_write(socket_, *out, [self = shared_from_this(), out](beast::error_code ec, size_t) {
      self->Disarm();
      if (ec || !out->keep_alive()) return self->Close();
      self->WaitForRequest();
    });
  }

  // At the deadline the pending operation is cancelled; its handler sees
  // `expired_`. An expiry already queued when the deadline was disarmed
  // carries an old generation and does nothing.
  void Arm(std::chrono::milliseconds after) {
    timer_.expires_after(after);
    timer_.async_wait([weak = weak_from_this(), generation = ++generation_](beast::error_code ec) {
      auto self = weak.lock();
      if (ec || !self || generation != self->generation_) return;
      self->expired_ = true;
      beast::error_code ignored;
      self->socket_.cancel(ignored);
    });
  }

  void Disarm() {
    ++generation_;
    timer_.cancel();
  }

  void Close() {
    beast::error_code ignored;
    Disarm();
    socket_.shutdown(tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
  }

  EventServer::Impl* server_;
  tcp::socket socket_;
  asio::steady_timer timer_;
  std::string address_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  bool expired_ = false;
  uint64_t generation_ = 0;
  bool keep_alive_ = false;
  unsigned version_ = 11;
};

}  // namespace

bool EventServer::Impl::Admit(const std::string& address) {
  std::lock_guard<std::mutex> hold(lock);
  if (total >= limits.max_connections) return false;
  size_t& mine = per_address[address];
  if (address != limits.trusted_proxy && mine >= limits.max_per_address) {
    if (mine == 0) per_address.erase(address);
    return false;
  }
  ++mine;
  ++total;
  return true;
}

void EventServer::Impl::Release(const std::string& address) {
  std::lock_guard<std::mutex> hold(lock);
  auto it = per_address.find(address);
  if (it == per_address.end()) return;
  --total;
  if (--it->second == 0) per_address.erase(it);
}

void EventServer::Impl::Accept() {
  asio::io_context& loop = loops[next_loop++ % loops.size()];
  acceptor.async_accept(loop, [self = this](beast::error_code ec, tcp::socket socket) {
    if (ec == asio::error::operation_aborted || !self->acceptor.is_open()) return;
    if (ec) {  // out of descriptors, most likely: let connections close first
      self->retry.expires_after(std::chrono::milliseconds(50));
      self->retry.async_wait([self](beast::error_code) {
        if (self->acceptor.is_open()) self->Accept();
      });
      return;
    }
    beast::error_code peer_ec;
    std::string address = socket.remote_endpoint(peer_ec).address().to_string();
    if (!peer_ec && self->Admit(address)) {
      std::make_shared<Connection>(self, std::move(socket), address)->Start();
    } else {
      socket.close(peer_ec);  // over a cap: closed at once, unread
    }
    self->Accept();
  });
}

EventServer::EventServer(HttpHandler handler, HttpRefusal refusal, EventServerLimits limits)
    : impl_(std::make_unique<Impl>(std::move(handler), std::move(refusal), std::move(limits))) {}

EventServer::~EventServer() { Stop(); }

bool EventServer::Start(const std::string& host, int port, std::string* error) {
  Impl& s = *impl_;
  beast::error_code ec;
  auto address = asio::ip::make_address(host, ec);
  if (ec) {
    *error = "not an address: " + host;
    return false;
  }
  tcp::endpoint at(address, static_cast<unsigned short>(port));
  s.acceptor.open(at.protocol(), ec);
  if (!ec) s.acceptor.set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) s.acceptor.bind(at, ec);
  if (!ec) s.acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    *error = "cannot listen on " + host + ":" + std::to_string(port) + ": " + ec.message();
    return false;
  }
  s.port = s.acceptor.local_endpoint().port();
  s.Accept();
  for (asio::io_context& loop : s.loops)
    s.threads.emplace_back([&loop] {
      auto busy = asio::make_work_guard(loop);  // a loop without connections waits for its next one
      loop.run();
    });
  return true;
}

int EventServer::port() const { return impl_->port; }

void EventServer::Stop() {
  Impl& s = *impl_;
  if (s.stopped) return;
  s.stopped = true;
  asio::post(s.loops[0], [&s] {
    beast::error_code ignored;
    s.acceptor.close(ignored);
    s.retry.cancel();
  });
  for (asio::io_context& loop : s.loops) loop.stop();
  for (std::thread& t : s.threads) t.join();
}

size_t EventServer::open_connections() const {
  std::lock_guard<std::mutex> hold(impl_->lock);
  return impl_->total;
}

}  // namespace server
