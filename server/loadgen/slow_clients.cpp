#include "server/loadgen/slow_clients.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

namespace server {

namespace {

// A sync request as a handheld sends it, never finished at a byte a second.
const std::string kRequest =
    "POST /Teeline2.asp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
    "Content-Length: 60\r\n\r\nverb=GETINFO&user=slow&password=slowslowslowslowslowslowslow";
constexpr uint32_t kFirstAddress = (127u << 24) | (77u << 16) | 1;  // 127.77.0.1

}  // namespace

void SlowClients::Start(int port, const SlowCrowd& crowd) {
  port_ = port;
  crowd_ = crowd;
  int total = crowd.idle + crowd.trickling;
  clients_.resize(static_cast<size_t>(total));
  for (int i = 0; i < total; ++i) {
    Client& c = clients_[static_cast<size_t>(i)];
    c.trickles = i >= crowd.idle;
    c.address = kFirstAddress + static_cast<uint32_t>(i / std::max(1, crowd.per_address));
  }
  stop_ = false;
  Round();  // all of them connected before Start returns
  thread_ = std::thread([this] { Run(); });
}

void SlowClients::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (Client& c : clients_)
    if (c.fd >= 0) ::close(c.fd), c.fd = -1;
  clients_.clear();
}

bool SlowClients::Open(Client* c) {
  c->fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (c->fd < 0) return false;
  sockaddr_in from{}, to{};
  from.sin_family = to.sin_family = AF_INET;
  from.sin_addr.s_addr = htonl(c->address);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(static_cast<uint16_t>(port_));
  if (::bind(c->fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
      ::connect(c->fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    ::close(c->fd);
    c->fd = -1;
    return false;
  }
  ::fcntl(c->fd, F_SETFL, ::fcntl(c->fd, F_GETFL) | O_NONBLOCK);
  c->sent = 0;
  return true;
}

// One pass: a closed connection is seen (a read gives 0 or an error) and
// opened again; a trickler sends its next byte.
void SlowClients::Round() {
  int open = 0;
  for (Client& c : clients_) {  // bounded by the crowd's counts
    if (stop_) break;
    if (c.fd >= 0) {
      char scrap[512];
      ssize_t got = ::recv(c.fd, scrap, sizeof scrap, MSG_DONTWAIT);
      bool closed = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
      if (!closed && c.trickles && c.sent < kRequest.size())
        closed = ::send(c.fd, kRequest.data() + c.sent++, 1, MSG_NOSIGNAL) != 1;
      if (closed || got > 0) {  // an answer (a refusal) ends it too
        ::close(c.fd);
        c.fd = -1;
        ++closed_;
      }
    }
    if (c.fd < 0) Open(&c);
    open += c.fd >= 0;
  }
  open_ = open;
}

void SlowClients::Run() {
  auto next = std::chrono::steady_clock::now();
  while (!stop_) {  // until Stop
    next += std::chrono::milliseconds(crowd_.byte_every_ms);
    while (!stop_ && std::chrono::steady_clock::now() < next) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Round();
  }
}

}  // namespace server
