// Clients that hold a server's connections without finishing a request, as
// a careless or hostile crowd does: idle sockets that connect and send
// nothing, and tricklers that send a request a byte a second. Each comes
// from its own loopback address (127.77.x.y, a few connections each), so a
// cap per address does not turn them away at once. Whatever the server
// closes is opened again, for as long as the crowd runs. Loopback only,
// bounded by its counts.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace server {

struct SlowCrowd {
  int idle = 1000;
  int trickling = 200;
  int per_address = 20;  // connections from one address
  int byte_every_ms = 1000;
};

class SlowClients {
 public:
  ~SlowClients() { Stop(); }
  // Opens the connections (those refused are tried again every round).
  void Start(int port, const SlowCrowd& crowd);
  void Stop();
  // Connections open at the last round.
  int open() const { return open_.load(); }
  // Connections the server has closed so far.
  uint64_t closed_by_server() const { return closed_.load(); }

 private:
  struct Client {
    int fd = -1;
    bool trickles = false;
    uint32_t address = 0;  // host order
    size_t sent = 0;       // bytes of the request sent
  };
  void Run();
  bool Open(Client* c);
  void Round();

  int port_ = 0;
  SlowCrowd crowd_;
  std::vector<Client> clients_;
  std::atomic<bool> stop_{false};
  std::atomic<int> open_{0};
  std::atomic<uint64_t> closed_{0};
  std::thread thread_;
};

}  // namespace server
